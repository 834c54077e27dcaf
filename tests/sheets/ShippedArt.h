#pragma once

#include "core/CsvTable.h"
#include "sheets/Sheet.h"
#include "support/Folders.h"
#include "support/ShippedTable.h"

#include <gtest/gtest.h>

namespace Noruk::Sheets {

/// Holds the art and the tables of the checkout against each other.
class ShippedArt : public testing::Test {
protected:
    static const Library& Art() {
        static const Library library(ReadSources(Testing::SourceFolder() / "art"));
        return library;
    }

    /// Throws, and so fails the test, when there is no such sheet.
    static Sheet Paint(const std::string& path) { return PaintSheet(Art(), path); }

    static Core::CsvTable Table(const std::string& name) { return Core::CsvTable::Parse(Testing::ShippedTable(name)); }

    /// The sheet has square frames, and the figure stands on the ground in its first.
    static void ExpectStanding(const std::string& path, int footMargin) {
        const Picture frame = Paint(path).Frames.front();
        EXPECT_EQ(frame.Width(), frame.Height()) << path;
        EXPECT_EQ(frame.GetMargins().value().Bottom * ImageScale, footMargin) << path;
    }

    static void ExpectSameFrames(const std::string& path, const Sheet& partner) {
        const Sheet sheet = Paint(path);
        EXPECT_EQ(sheet.StoredScale, partner.StoredScale) << path;
        EXPECT_EQ(sheet.Frames.size(), partner.Frames.size()) << path;
        EXPECT_EQ(sheet.Frames.front().Width(), partner.Frames.front().Width()) << path;
        EXPECT_EQ(sheet.Frames.front().Height(), partner.Frames.front().Height()) << path;
    }
};

} // namespace Noruk::Sheets
