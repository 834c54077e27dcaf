#include "platform/x11/LineEditor.h"

#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Noruk::Platform {
namespace {

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

LineEditor::LineEditor(std::string_view initial, int maxLength) : _maxLength(maxLength) {
    _text.reserve(static_cast<std::size_t>(maxLength));
    Insert(initial);
    SelectAll();
}

LineEditor::~LineEditor() {
    _text.resize(_text.capacity());
    explicit_bzero(_text.data(), _text.size() * sizeof(char32_t));
}

void LineEditor::Insert(std::string_view text) {
    DeleteSelection();
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Base::NextCharacter(text, offset);
        if (Length() + Utf16Units(character) > _maxLength) {
            return;
        }
        if (!Base::IsControl(character)) {
            _text.insert(_caret++, 1, character);
        }
    }
}

void LineEditor::DeleteBackward() {
    if (!DeleteSelection() && _caret > 0) {
        _text.erase(--_caret, 1);
    }
}

void LineEditor::DeleteForward() {
    if (!DeleteSelection()) {
        _text.erase(_caret, 1);
    }
}

void LineEditor::MoveLeft() {
    MoveTo(_allSelected || _caret == 0 ? 0 : _caret - 1);
}

void LineEditor::MoveRight() {
    MoveTo(_caret + 1);
}

void LineEditor::MoveTo(std::size_t index) {
    _caret = std::min(index, _text.size());
    _allSelected = false;
}

void LineEditor::SelectAll() {
    _caret = _text.size();
    _allSelected = !_text.empty();
}

bool LineEditor::DeleteSelection() {
    if (!std::exchange(_allSelected, false)) {
        return false;
    }
    _text.clear();
    _caret = 0;
    return true;
}

int LineEditor::Length() const {
    int length = 0;
    for (const char32_t character : _text) {
        length += Utf16Units(character);
    }
    return length;
}

} // namespace Noruk::Platform
