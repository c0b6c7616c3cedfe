#pragma once
// Walks a list of pictures as a member scrolls it: a screen at a time to its end, waiting at each
// screen until the pictures on it are shown (decoded, and a frame drawn with them), then back to its
// top the same way. Memory is this walk's own: the growth of the resident size over the first screen
// shown, sampled at every screen, and the high-water mark reset at the walk's start.

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

#include "frames.h"
#include "percentile.h"
#include "proc_memory.h"
#include "ui/picture_memory.h"
#include "wait.h"

namespace bench {

// A field of this process's /proc status ("VmRSS:", "VmHWM:") in MiB.
inline double selfStatusMiB(const char *field)
{
    return procMiB(getpid(), "status", field);
}

// Resets the process's high-water mark to its present resident size.
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The pictures with an address in the delegates that lie, wholly or in part, on the list's screen.
// (A view's delegates are items of its content item, not QObject children of anything.)
inline std::vector<QQuickItem *> picturesOnScreen(QQuickItem *list)
{
    std::vector<QQuickItem *> pictures;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    const double top = list->property("contentY").toDouble();
    const double bottom = top + list->height();
    for (QQuickItem *delegate : content->childItems()) {
        if (!delegate->isVisible() || delegate->y() + delegate->height() <= top || delegate->y() >= bottom)
            continue;
        std::vector<QQuickItem *> pending{delegate};
        while (!pending.empty()) {
            QQuickItem *item = pending.back();
            pending.pop_back();
            if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty())
                pictures.push_back(item);
            for (QQuickItem *child : item->childItems())
                pending.push_back(child);
        }
    }
    return pictures;
}

// Every picture on screen has loaded or failed (Image.Ready 1, Image.Error 3).
inline bool screenPicturesSettled(QQuickItem *list)
{
    const auto pictures = picturesOnScreen(list);
    return std::all_of(pictures.begin(), pictures.end(), [](QQuickItem *picture) {
        const int status = picture->property("status").toInt();
        return status == 1 || status == 3;
    });
}

struct PictureWalk {
    double firstScreenRssMiB = 0;
    double growthMiB = 0;       // the largest resident size sampled at a screen, over the first screen's
    double peakGrowthMiB = 0;   // the walk's high-water mark over the first screen's resident size
    double endGrowthMiB = 0;    // the resident size back at the top, over the first screen's
    double reshowMedianMs = 0;  // scrolling back up: from the scroll to a frame with the screen's pictures
    double reshowRecentMs = 0;  // the same for the five screens last passed (a member scrolling back a little)
    int screens = 0;
    int pictures = 0;             // pictures shown on the way down, counted per screen
    int failed = 0;               // of those, pictures that did not load
    double pictureMemoryMiB = 0;  // what the app's picture memory holds at the walk's end
};

// Shows one screen at `y`: scrolls there, waits for its pictures and a frame with them.
inline bool showScreenAt(QQuickWindow *window, QQuickItem *list, double y)
{
    list->setProperty("contentY", y);
    return waitForFrame(window, 2000) && test_support::waitUntil([&] { return screenPicturesSettled(list); }, 20000) &&
           waitForFrame(window, 2000);
}

inline PictureWalk walkPictures(QQuickWindow *window, QQuickItem *list)
{
    PictureWalk walk;
    const double start = list->property("contentY").toDouble();
    if (!showScreenAt(window, list, start))
        return walk;
    walk.firstScreenRssMiB = selfStatusMiB("VmRSS:");
    resetPeakMemory();
    double largest = walk.firstScreenRssMiB;
    std::vector<double> screenTops;
    const double end = std::max(start, list->property("originY").toDouble() +
                                           list->property("contentHeight").toDouble() - list->height());
    for (double y = start; y < end; y += list->height())
        screenTops.push_back(y);
    screenTops.push_back(end);
    for (const double y : screenTops) {
        if (y != start && !showScreenAt(window, list, y))
            return walk;
        for (QQuickItem *picture : picturesOnScreen(list)) {
            ++walk.pictures;
            walk.failed += picture->property("status").toInt() != 1;
        }
        largest = std::max(largest, selfStatusMiB("VmRSS:"));
        ++walk.screens;
    }
    std::vector<double> reshowMs;
    for (auto top = screenTops.rbegin() + 1; top < screenTops.rend(); ++top) {
        const double t = nowNs();
        if (!showScreenAt(window, list, *top))
            return walk;
        reshowMs.push_back((nowNs() - t) / 1e6);
        largest = std::max(largest, selfStatusMiB("VmRSS:"));
    }
    walk.growthMiB = largest - walk.firstScreenRssMiB;
    walk.peakGrowthMiB = selfStatusMiB("VmHWM:") - walk.firstScreenRssMiB;
    walk.endGrowthMiB = selfStatusMiB("VmRSS:") - walk.firstScreenRssMiB;
    walk.pictureMemoryMiB = double(picture_memory::keptBytes()) / (1024.0 * 1024.0);
    walk.reshowMedianMs = percentile(reshowMs, 0.5);
    walk.reshowRecentMs = percentile({reshowMs.begin(), reshowMs.begin() + std::min<size_t>(5, reshowMs.size())}, 0.5);
    return walk;
}

// The walk's figures as a benchmark's counters.
inline void countWalk(benchmark::State &state, const PictureWalk &walk)
{
    state.counters["screens"] = walk.screens;
    state.counters["pictures_shown"] = walk.pictures;
    state.counters["pictures_failed"] = walk.failed;
    state.counters["first_screen_rss_MiB"] = walk.firstScreenRssMiB;
    state.counters["walk_growth_MiB"] = walk.growthMiB;
    state.counters["walk_peak_growth_MiB"] = walk.peakGrowthMiB;
    state.counters["back_at_top_growth_MiB"] = walk.endGrowthMiB;
    state.counters["reshow_screen_ms_median"] = walk.reshowMedianMs;
    state.counters["reshow_recent_screen_ms_median"] = walk.reshowRecentMs;
    state.counters["picture_memory_MiB"] = walk.pictureMemoryMiB;
}

}  // namespace bench
