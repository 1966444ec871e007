// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChancesPlacement.h"

#include <algorithm>

namespace talvex::app {
namespace {

constexpr int kGap = 8; // between the two windows

} // namespace

QRect PlaceBeside(const QRect& mainFrame, QSize wanted, int minimumWidth, const QMargins& frame, const QRect& room)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // What the screen can hold at all.
    int width = std::min(wanted.width(), room.width() - frameWidth);
    const int height = std::max(std::min(wanted.height(), room.height() - frameHeight), 1);

    const int right = room.right() - mainFrame.right() - kGap; // room beside, frame included
    const int left = mainFrame.left() - room.left() - kGap;
    const bool onLeft = right < width + frameWidth && (left >= width + frameWidth || left > right);
    const int beside = (onLeft ? left : right) - frameWidth;
    if (beside < width)
        width = std::max(beside, minimumWidth);
    width = std::max(std::min(width, room.width() - frameWidth), 1);

    int x = onLeft ? mainFrame.left() - kGap - (width + frameWidth) : mainFrame.right() + 1 + kGap;
    int y = mainFrame.top();
    // Pushed back onto the screen where it must cover part of the main window.
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - (width + frameWidth)));
    y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - (height + frameHeight)));
    return {x + frame.left(), y + frame.top(), width, height};
}

} // namespace talvex::app
