// Walks the whole endpoint index for each sample member and decodes every answer with the record type
// the app uses for it, so the demo server and the records cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "demo_server.h"
#include "model/registry.h"

namespace {
using nlohmann::json;

struct Answer {
    // Stays 0 when no HTTP answer came, which fails the status checks below.
    int status = 0;
    std::string body;
};

// Blocks until the request ends by running an event loop of its own, so the tests can read as
// plain sequences. The Authorization header is set even when `bearer` is empty.
Answer get(const QString &url, const QString &bearer)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Authorization", ("Bearer " + bearer).toUtf8());
    // A stalled request is aborted after ten seconds, which also emits finished; without this the
    // loop below could wait forever.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll().toStdString()};
    reply->deleteLater();
    return answer;
}

// The id of the first record in the first list of records found in an answer, for the detail calls.
std::optional<std::int64_t> firstListedId(const json &value)
{
    if (value.is_array()) {
        // Only integer ids count, since the caller builds a path from the number; records with a
        // text id or none are passed over.
        for (const auto &item : value)
            if (item.is_object() && item.contains("id") && item["id"].is_number_integer())
                return item["id"].get<std::int64_t>();
    }
    if (value.is_object() || value.is_array()) {
        // Goes deeper when this level has no match. The id of an object outside a list is not
        // taken: {"user":{"id":3},"items":[{"id":7}]} gives 7. Object members are visited in key
        // order, not in the order sent, so "first" means first by key.
        for (const auto &item : value) {
            if (auto id = firstListedId(item))
                return id;
        }
    }
    return std::nullopt;
}

struct ListCall {
    const char *path;
    const char *model;
    const char *detailPath;  // followed by the first listed id; nullptr for none
    // Each of these has to decode the same detail answer; empty when there is no detail path.
    std::vector<const char *> detailModels;
};

const std::vector<ListCall> &endpointIndex()
{
    // The model names are looked up with model::findModel, and one it does not know fails the
    // test, so keep their spelling as it is.
    static const std::vector<ListCall> calls = {
        {"/profile", "profile_model", nullptr, {}},
        {"/transaction-history", "trasaction_history_model", nullptr, {}},
        {"/conversations/index", "member_model", "/conversations/", {"message_detail_model"}},
        {"/invoice/created/all?page=1",
         "all_crteated_invoices_model",
         "/invoices/details/",
         {"my_services_detail_model"}},
        {"/my-invoices/all", "invoices_model", "/my-invoices/details/", {"my_services_detail_model"}},
        {"/my-invoices/confirmed", "invoices_model", nullptr, {}},
        {"/my-invoices/processing", "invoices_model", nullptr, {}},
        {"/my-invoices/completed", "invoices_model", nullptr, {}},
        {"/my-invoices/rejected", "invoices_model", nullptr, {}},
        {"/invoices/all",
         "my_new_services_model",
         "/invoices/details/",
         {"my_newInvoices_model", "my_services_detail_model"}},
        {"/invoices/confirmed", "my_new_services_model", nullptr, {}},
        {"/invoices/processing", "my_new_services_model", nullptr, {}},
        {"/invoices/completed", "my_new_services_model", nullptr, {}},
        {"/invoices/rejected", "my_new_services_model", nullptr, {}},
        {"/my-orders/all", "my_order_model", "/my-orders/details/", {"order_details_model"}},
        {"/my-orders/pending", "my_order_model", nullptr, {}},
        {"/my-orders/processing", "my_order_model", nullptr, {}},
        {"/my-orders/completed", "my_order_model", nullptr, {}},
        {"/my-orders/rejected", "my_order_model", nullptr, {}},
        {"/orders/all", "my_new_order_model", "/orders/details/", {"order_dm_model"}},
        {"/orders/pending", "my_new_order_model", nullptr, {}},
        {"/orders/processing", "my_new_order_model", nullptr, {}},
        {"/orders/completed", "my_new_order_model", nullptr, {}},
        {"/orders/rejected", "my_new_order_model", nullptr, {}},
        {"/my-services", "my_services_model", "/my-services/details/", {"services_details_model"}},
        {"/my-products", "my_new_product_model", "/my-products/details/", {"my_product_details_model"}},
        {"/my-properties?keyword=", "property_model", "/my-properties/details/", {"property_details_model"}},
        {"/booked-schedules", "book_schduole_model", nullptr, {}},
    };
    return calls;
}

// A failed ASSERT leaves only this helper, so the walk goes on with the next call and one run can
// report several broken endpoints.
void expectDecodes(const char *model, const Answer &answer, const std::string &where)
{
    ASSERT_EQ(answer.status, 200) << where << "\n" << answer.body.substr(0, 400);
    const auto *entry = model::findModel(model);
    ASSERT_NE(entry, nullptr) << model;
    const auto decoded = entry->roundTrip(answer.body);
    EXPECT_TRUE(decoded.ok()) << where << " as " << model << ": " << decoded.error << "\n"
                              << answer.body.substr(0, 400);
}

TEST(ServerAgainstRecords, EveryEndpointDecodesForEverySampleMember)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    std::set<std::string> detailsSeen;
    for (const char *email : {"buyer@demo.ph", "agent@demo.ph", "provider@demo.ph", "admin@demo.ph"}) {
        const QString bearer = server.signIn(QString::fromUtf8(email));
        ASSERT_FALSE(bearer.isEmpty()) << email;
        for (const auto &call : endpointIndex()) {
            const std::string where = std::string(email) + " GET " + call.path;
            const Answer list = get(server.baseUrl() + QString::fromUtf8(call.path), bearer);
            expectDecodes(call.model, list, where);
            // expectDecodes cannot stop this loop, so the status is checked again before the body
            // is used for a detail call.
            if (!call.detailPath || list.status != 200)
                continue;
            // Parses without exceptions: a body that is not JSON becomes a discarded value, in
            // which no id is found.
            const auto id = firstListedId(json::parse(list.body, nullptr, false));
            // An empty list is no failure for one member; the check after the walk asks that some
            // member had a record.
            if (!id)
                continue;
            const std::string path = call.detailPath + std::to_string(*id);
            const Answer detail = get(server.baseUrl() + QString::fromStdString(path), bearer);
            for (const char *model : call.detailModels)
                expectDecodes(model, detail, std::string(email) + " GET " + path);
            // Keyed by path, so the two calls that share "/invoices/details/" count as one.
            detailsSeen.insert(call.detailPath);
            // The schedule path has the id in its middle, which a ListCall cannot express, so it
            // is built here from the same property id. The comparison goes through std::string
            // because == on two char pointers would compare addresses.
            if (std::string(call.path) == "/my-properties?keyword=") {
                const std::string schedules = "/my-properties/" + std::to_string(*id) + "/schedule/index";
                expectDecodes("schdule_model", get(server.baseUrl() + QString::fromStdString(schedules), bearer),
                              std::string(email) + " GET " + schedules);
                // Detail paths start with a slash, so this key cannot be mistaken for one.
                detailsSeen.insert("schedules");
            }
        }
    }
    // Some member must have something behind every detail call, or the walk proved nothing for it.
    for (const auto &call : endpointIndex())
        if (call.detailPath) {
            EXPECT_TRUE(detailsSeen.count(call.detailPath)) << "no member reached " << call.detailPath;
        }
    EXPECT_TRUE(detailsSeen.count("schedules"));
}

TEST(ServerAgainstRecords, AWrongOrMissingTokenIsRefused)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning());
    // The empty bearer stands for the missing token: the header is still set, with nothing after
    // "Bearer ".
    for (const QString &bearer : {QString(), QStringLiteral("forged&&ab12c")}) {
        const Answer answer = get(server.baseUrl() + QStringLiteral("/profile"), bearer);
        // Asks for 401 exactly, so a server that gives no answer, status 0, does not pass as a
        // refusal.
        EXPECT_EQ(answer.status, 401) << bearer.toStdString();
    }
}
}  // namespace
