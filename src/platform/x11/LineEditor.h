#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Noruk::Platform {

/// The text and the caret of a one-line edit box. The text is often a password, so it never moves in memory and is
/// wiped at the end.
class LineEditor {
public:
    /// The limit counts UTF-16 units, as every limit of the game does. The initial text starts out selected.
    LineEditor(std::string_view initial, int maxLength);
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    ~LineEditor();

    /// Puts in as much of the text as fits, without its control characters.
    void Insert(std::string_view text);
    void DeleteBackward();
    void DeleteForward();
    void MoveLeft();
    void MoveRight();
    void MoveTo(std::size_t index);
    void SelectAll();

    [[nodiscard]] std::u32string_view Text() const { return _text; }
    [[nodiscard]] std::size_t Caret() const { return _caret; }
    [[nodiscard]] bool IsAllSelected() const { return _allSelected; }

private:
    /// False when nothing was selected.
    bool DeleteSelection();
    [[nodiscard]] int Length() const;

    std::u32string _text;
    std::size_t _caret = 0;
    int _maxLength;
    bool _allSelected = false;
};

} // namespace Noruk::Platform
