// A property list of 500 with photos: from the answer's body to the rows the list view binds, against
// the bare JSON parse of the same body (the *_Ratio row times both in each iteration of one run); and
// from the answer to the list's first frame, the size the photos are decoded at, and the peak memory
// while the list is scrolled end to end.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "../common/frames.h"
#include "../common/quick_bench_main.h"
#include "model/property_model.h"
#include "platform/diagnostics.h"
#include "properties/property_list_model.h"
#include "shell/root.h"
#include "wait.h"

namespace {

// A field of /proc/self/status in KiB (VmRSS, VmHWM).
double statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// One camera-sized photo on disk, addressed `count` ways (a query apiece) so that each row's picture is
// a picture of its own to the pixmap cache, as 500 different photos would be.
QStringList photoAddresses(const QTemporaryDir &dir, int count)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QPainter(&photo).fillRect(200, 150, 900, 700, Qt::yellow);
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    photo.save(file, "JPG", 85);
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses << QUrl::fromLocalFile(file).toString() + QStringLiteral("?n=%1").arg(i);
    return addresses;
}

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
BENCHMARK(BM_PropertyList500_Ratio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From the answer to the first frame of the list in a phone-sized window with the app's row; then the
// photos shown are waited for and their decoded size read, and the list is scrolled to its end a screen
// at a time. Peak memory is the process's high-water mark from just before the list is made (the mark
// is reset there) to the end of the scroll, over the resident size before it.
void BM_PropertyList500_FirstFrameAndScroll(benchmark::State &state)
{
    setDiagnosticsSink([](const QString &) {});
    QTemporaryDir dir;
    const std::string body = propertyListBody(500, photoAddresses(dir, 500));
    for (auto _ : state) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");  // resets VmHWM to the present resident size
        clear.close();
        const double rssBefore = statusKiB("VmRSS:");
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
                property alias list: list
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
        const double rssAtFirstFrame = statusKiB("VmRSS:");

        // The photos of the first screen, once decoded: the largest decoded size of any of them.
        // Through the item tree: a view's delegates are not QObject children of anything.
        auto shownPhotos = [&] {
            QList<QQuickItem *> photos;
            QList<QQuickItem *> pending{window->contentItem()};
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeLast();
                if (item->inherits("QQuickImage") && item->isVisible())
                    photos << item;
                pending << item->childItems();
            }
            return photos;
        };
        test_support::waitUntil(
            [&] {
                const QList<QQuickItem *> photos = shownPhotos();
                return !photos.isEmpty() && std::all_of(photos.begin(), photos.end(), [](QQuickItem *p) {
                    return p->property("status").toInt() == 1;  // Image.Ready
                });
            },
            10000);
        double decodedPx = 0;
        for (QQuickItem *photo : shownPhotos())
            decodedPx = std::max(decodedPx, photo->implicitWidth() * photo->implicitHeight());

        auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
        const double end = list->property("contentHeight").toDouble() - list->height();
        for (double y = 0; y < end; y += list->height()) {
            list->setProperty("contentY", std::min(y + list->height(), end));
            bench::waitForFrame(window, 2000);
        }
        state.counters["rows"] = model->rowCount();
        state.counters["delegates_made"] = window->property("made").toInt();
        state.counters["photo_decoded_px"] = decodedPx;
        state.counters["photo_shown_px_2x"] = 220.0 * 220.0;
        state.counters["source_px"] = 1600.0 * 1200.0;
        state.counters["peak_MiB_over_before"] = (statusKiB("VmHWM:") - rssBefore) / 1024.0;
        state.counters["peak_MiB_over_first_frame"] = (statusKiB("VmHWM:") - rssAtFirstFrame) / 1024.0;
        delete window;
        delete model;
    }
    setDiagnosticsSink({});
}
BENCHMARK(BM_PropertyList500_FirstFrameAndScroll)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
