#include "ui/EffectSheets.h"

#include "base/Errors.h"
#include "core/CsvTable.h"

namespace Noruk::Game {

EffectSheets EffectSheets::Parse(std::string_view csvText, SheetLibrary& sheets) {
    const auto table = Core::CsvTable::Parse(csvText);
    EffectSheets effects(sheets);
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string id = table.Get(row, "id");
        const int frames = table.GetInt(row, "frames");
        if (frames > MostFrames) {
            throw Base::FormatError("FX 시트의 프레임이 너무 많다: " + id);
        }
        effects._frameCounts[id] = frames;
    }
    return effects;
}

int EffectSheets::FrameCount(std::string_view id) const {
    const auto found = _frameCounts.find(id);
    if (found == _frameCounts.end()) {
        throw Base::MissingKeyError("FX 시트가 표에 없다: " + std::string(id));
    }
    return found->second;
}

Sheet EffectSheets::Get(std::string_view id) const {
    return _sheets->GetSheet("Sheets/Fx/" + std::string(id), FrameCount(id));
}

} // namespace Noruk::Game
