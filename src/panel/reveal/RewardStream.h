#pragma once

#include "panel/reveal/RewardTile.h"

#include <span>
#include <vector>

namespace Noruk::Game {

/// Pours a batch of weapons into a grid, one at a time and faster and faster, under a running count. A batch that is
/// larger than the grid goes round it again, so its size costs nothing.
class RewardStream {
public:
    /// Starts hidden.
    RewardStream(Engine::Node& parent, SheetLibrary& sheets);

    /// Keeps the latest weapons in view.
    void Place(const Engine::Rect& rect);

    /// Takes a copy of the results. Nothing shows before the first `Tick`, which brings the first of them.
    void Begin(std::span<const BoxResult> results);
    /// Hides the stream and drops its batch.
    void End();
    [[nodiscard]] bool IsStreaming() const { return !_batch.empty(); }
    /// Brings at most one weapon, so a slow frame hides none. False once the last one has had its moment.
    bool Tick(double now);

private:
    [[nodiscard]] int Total() const { return static_cast<int>(_batch.size()); }
    [[nodiscard]] int Capacity() const { return _columns * _rows; }
    void RevealNext();
    void FillTile(int index, double arrival);
    void Reflow();
    void ShowTiles();

    SheetLibrary& _sheets;
    Engine::Node& _root;
    Engine::Image& _chest;
    Engine::Image& _progress;
    Engine::Label& _count;
    Engine::Label& _detail;
    std::vector<RewardTile> _tiles;
    int _columns = 1;
    int _rows = 1;

    std::vector<BoxResult> _batch;
    int _revealed = 0;
    double _nextRewardAt = 0;
    double _now = 0;
};

} // namespace Noruk::Game
