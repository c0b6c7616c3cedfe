// A property list of 500 with photos: from the answer's body to the rows the list view binds, against
// the bare JSON parse of the same body. Compare the *_Rows row with the *_BareParse row of one run.

#include "model/property_model.h"
#include "platform/diagnostics.h"
#include "properties/property_list_model.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string propertyListBody(int count)
{
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", 1000 + i},
                        {"name", "Avida Towers 2BR Condo " + std::to_string(i)},
                        {"property_type", "Apartment or Condominium"},
                        {"inquiry", "Rent or Lease"},
                        {"first_image", "http://127.0.0.1:8765/storage/properties/avida-living-" + std::to_string(i) + ".png"},
                        {"location_text", "Avida Towers Centera, EDSA corner Reliance, Mandaluyong City"},
                        {"peso_price", "₱ 25,000.00"},
                        {"unit_unit", "Unit 1203"},
                        {"unit_bed", 2},
                        {"unit_bath", 1},
                        {"unit_sqft", 650},
                        {"status", 1},
                        {"added_by", {{"id", 2}, {"first_name", "Jose"}, {"last_name", "Reyes"}}}});
    nlohmann::json body = {{"status", 200}, {"msg", "Properties"}, {"data", {{"per_page", count}, {"properties", rows}}}};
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

}  // namespace

BENCHMARK_MAIN();
