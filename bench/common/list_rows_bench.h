#pragma once
// The two measures the order and invoice list benchmarks share, for an answer body held in memory and a
// function that decodes it into an OrderListModel's rows (false when it does not decode):
// decoding into rows against the bare JSON parse of the same bytes, and from the body to the first
// frame of the list view those lists show (OrderListBody), with the row delegates it made.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>

#include "frames.h"
#include "shell/root.h"
#include "ui/order_list_model.h"

namespace bench {

using RowsFromBody = bool (*)(ui::OrderListModel &);

// Both in each iteration, alternating, so machine load falls on both alike; the counter is the ratio.
inline void decodeRowsOverParse(benchmark::State &state, const std::string &body, RowsFromBody rows)
{
    ui::OrderListModel model;
    double parseNs = 0;
    double oursNs = 0;
    for (auto _ : state) {
        double t = nowNs();
        benchmark::DoNotOptimize(nlohmann::json::parse(body));
        parseNs += nowNs() - t;
        t = nowNs();
        if (!rows(model))
            state.SkipWithError("the answer did not decode");
        oursNs += nowNs() - t;
    }
    state.counters["decode_rows_over_parse"] = oursNs / parseNs;
    state.counters["rows"] = model.count();
}

// The row delegates the list holds.
inline int delegatesMade(QQuickWindow *window)
{
    for (QQuickItem *item : window->findChildren<QQuickItem *>())
        if (item->inherits("QQuickListView"))
            if (auto *content = item->property("contentItem").value<QQuickItem *>())
                return int(content->childItems().size());
    return -1;
}

// In a phone-sized window; the delegates made stay near what fits on screen, however long the list.
inline void answerToFirstFrame(benchmark::State &state, RowsFromBody rows)
{
    for (auto _ : state) {
        const double start = nowNs();
        auto *model = new ui::OrderListModel;
        if (!rows(*model)) {
            state.SkipWithError("the answer did not decode");
            return;
        }
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("listRows"), model);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Ui
            ApplicationWindow {
                width: 390; height: 800; visible: true
                OrderListBody { anchors.fill: parent; pageState: PageState.Rows; rows: listRows }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window || !waitForFrame(window)) {
            state.SkipWithError("the list did not show");
            return;
        }
        state.SetIterationTime((nowNs() - start) / 1e9);
        state.counters["rows"] = model->count();
        state.counters["delegates_made"] = delegatesMade(window);
        delete window;
        delete model;
    }
}

}  // namespace bench
