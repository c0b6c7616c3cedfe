// A property list of 500 with photos: from the answer's body to the rows the list view binds, against
// the bare JSON parse of the same body (the *_Ratio row times both in each iteration of one run); and
// from the answer to the list's first frame, the size the photos are decoded at, and the memory and
// re-show time of a walk through the list and back.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <string>

#include "../common/frames.h"
#include "../common/picture_server.h"
#include "../common/picture_walk.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "model/property_model.h"
#include "platform/diagnostics.h"
#include "properties/property_list_model.h"
#include "shell/root.h"
#include "ui/picture_memory.h"

namespace {

std::string propertyListBody(int count, const QStringList &photos = {})
{
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", 1000 + i},
                        {"name", "Avida Towers 2BR Condo " + std::to_string(i)},
                        {"property_type", "Apartment or Condominium"},
                        {"inquiry", "Rent or Lease"},
                        {"first_image", photos.isEmpty() ? "http://127.0.0.1:8765/storage/properties/avida-living-" +
                                                               std::to_string(i) + ".png"
                                                         : photos.at(i).toStdString()},
                        {"location_text", "Avida Towers Centera, EDSA corner Reliance, Mandaluyong City"},
                        {"peso_price", "₱ 25,000.00"},
                        {"unit_unit", "Unit 1203"},
                        {"unit_bed", 2},
                        {"unit_bath", 1},
                        {"unit_sqft", 650},
                        {"status", 1},
                        {"added_by", {{"id", 2}, {"first_name", "Jose"}, {"last_name", "Reyes"}}}});
    nlohmann::json body = {
        {"status", 200}, {"msg", "Properties"}, {"data", {{"per_page", count}, {"properties", rows}}}};
    return body.dump();
}

void BM_PropertyList500_BareParse(benchmark::State &state)
{
    const std::string body = propertyListBody(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body));
}
BENCHMARK(BM_PropertyList500_BareParse);

void BM_PropertyList500_Rows(benchmark::State &state)
{
    setDiagnosticsSink([](const QString &) {});  // the per-row line is not what is measured
    const std::string body = propertyListBody(500);
    properties::PropertyListModel model;
    for (auto _ : state) {
        const auto decoded = property_model::myPropertyModelFromJson(body);
        model.setRows(properties::propertyRows(*decoded.value));
        benchmark::DoNotOptimize(model.rowCount());
    }
    setDiagnosticsSink({});
}
BENCHMARK(BM_PropertyList500_Rows);

// Both in each iteration, alternating, so machine load falls on both alike; the counter is the ratio.
void BM_PropertyList500_Ratio(benchmark::State &state)
{
    setDiagnosticsSink([](const QString &) {});
    const std::string body = propertyListBody(500);
    properties::PropertyListModel model;
    double parseNs = 0;
    double oursNs = 0;
    for (auto _ : state) {
        double t = bench::nowNs();
        benchmark::DoNotOptimize(nlohmann::json::parse(body));
        parseNs += bench::nowNs() - t;
        t = bench::nowNs();
        const auto decoded = property_model::myPropertyModelFromJson(body);
        model.setRows(properties::propertyRows(*decoded.value));
        oursNs += bench::nowNs() - t;
    }
    state.counters["rows_over_parse"] = oursNs / parseNs;
    setDiagnosticsSink({});
}
BENCHMARK(BM_PropertyList500_Ratio)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));

// From the answer to the first frame of the list in a phone-sized window with the app's row; then, with
// the first screen's photos shown, the size they are decoded at, and the list walked a screen at a time
// to its end and back, each screen's photos waited for (bench/common/picture_walk.h). The photos are
// camera-sized JPEGs over loopback HTTP, a different address each.
void BM_PropertyList500_FirstFrameAndScroll(benchmark::State &state)
{
    setDiagnosticsSink([](const QString &) {});
    bench::PictureServer pictures;
    const int properties = bench::count(500, 30);
    QStringList photos;
    for (int i = 0; i < properties; ++i)
        photos << pictures.address(i);
    const std::string body = propertyListBody(properties, photos);
    for (auto _ : state) {
        picture_memory::forgetAll();  // each walk starts as the app's first list does
        const double start = bench::nowNs();
        auto *model = new properties::PropertyListModel;
        const auto decoded = property_model::myPropertyModelFromJson(body);
        model->setRows(properties::propertyRows(*decoded.value));
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("propertyRows"), model);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Properties
            ApplicationWindow {
                property int made: 0
                width: 390; height: 800; visible: true
                ListView {
                    id: list
                    objectName: "list"
                    anchors.fill: parent
                    spacing: 8
                    model: propertyRows
                    delegate: PropertyRow { width: list.width; Component.onCompleted: ++made }
                }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window) {
            state.SkipWithError("the list did not load");
            return;
        }
        bench::waitForFrame(window);
        state.SetIterationTime((bench::nowNs() - start) / 1e9);

        auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
        if (!bench::showScreenAt(window, list, list->property("contentY").toDouble())) {
            state.SkipWithError("the first screen's photos did not show");
            return;
        }
        double decodedPx = 0;
        for (QQuickItem *photo : bench::picturesOnScreen(list))
            decodedPx = std::max(decodedPx, photo->implicitWidth() * photo->implicitHeight());
        const bench::PictureWalk walk = bench::walkPictures(window, list);
        state.counters["rows"] = model->rowCount();
        state.counters["delegates_made"] = window->property("made").toInt();
        state.counters["photo_decoded_px"] = decodedPx;
        state.counters["photo_shown_px_2x"] = 220.0 * 220.0;
        bench::countWalk(state, walk);
        delete window;
        delete model;
    }
    setDiagnosticsSink({});
}
BENCHMARK(BM_PropertyList500_FirstFrameAndScroll)
    ->UseManualTime()
    ->Iterations(bench::iterations(3))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
