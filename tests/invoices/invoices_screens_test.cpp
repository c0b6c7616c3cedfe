// The invoice lists of both sides against the demo server: which path each tab calls, what its rows
// read, what a tap opens, and that every outcome ends the spinner.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "demo_server.h"
#include "invoices/invoice_list_state.h"
#include "load_outcomes.h"
#include "page_state_names.h"
#include "platform/my_prefs.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"

using invoices::InvoiceListState;
using test_support::answeredLate;
using test_support::answeredWith;
using test_support::droppedWithoutAnswer;
using test_support::failingWithStatus;
using test_support::waitUntil;
using ui::OrderListModel;
using ui::PageState;

namespace {
const QString api = QStringLiteral("/api/v1");

QStringList column(const OrderListModel &rows, int role)
{
    QStringList texts;
    for (int i = 0; i < rows.rowCount(); ++i)
        texts << rows.data(rows.index(i), role).toString();
    return texts;
}

struct Member {
    bool provider;
    const char *email;
};
constexpr Member buyer{false, "buyer@demo.ph"};
constexpr Member provider{true, "provider@demo.ph"};
}  // namespace

class InvoiceScreens : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(server.resetControl());
    }

    // The GETs of any list path so far, as "path" texts (after /api/v1), each authorised and plain.
    QStringList listGets()
    {
        QStringList paths;
        for (const auto &request : server.receivedRequests())
            if (request.method == QLatin1String("GET") && request.path.contains(QLatin1String("invoices/"))) {
                EXPECT_EQ(request.authorization, bearer);
                EXPECT_TRUE(request.query.isEmpty()) << "no page number is sent";
                paths << request.path.mid(api.size());
            }
        return paths;
    }

    // A started tab of `member`'s family, settled.
    std::unique_ptr<InvoiceListState> settled(const Member &member, int list)
    {
        auto state = std::make_unique<InvoiceListState>();
        state->setProvider(member.provider);
        state->setList(list);
        EXPECT_FALSE(state->loading());
        state->start();
        EXPECT_EQ(state->pageState(), PageState::Loading);
        state->start();  // a second start of the same screen asks nothing more
        EXPECT_TRUE(waitUntil([&] { return !state->loading(); }, 8000));
        waitUntil([] { return false; }, 150);
        return state;
    }
};

// Each tab calls its own path, once, and lists its own invoices, newest first; the first line carries
// "Order#" everywhere except the buyer's All and Confirmed lists.
TEST_F(InvoiceScreens, EachTabCallsItsOwnPathOnceAndShowsItsOwnList)
{
    struct Case {
        Member member;
        int list;
        const char *path;
        QStringList titles;
    };
    const Case cases[] = {
        {buyer,
         0,
         "/my-invoices/all",
         {"INV-2024-0505", "INV-2024-0501", "INV-2024-0502", "INV-2024-0503", "INV-2024-0504"}},
        {buyer, 1, "/my-invoices/confirmed", {"INV-2024-0501"}},
        {buyer, 2, "/my-invoices/processing", {"Order#INV-2024-0502"}},
        {buyer, 3, "/my-invoices/completed", {"Order#INV-2024-0503"}},
        {buyer, 4, "/my-invoices/rejected", {"Order#INV-2024-0504"}},
        // A page holds ten.
        {provider,
         0,
         "/invoices/all",
         {"Order#INV-2024-0505", "Order#INV-2024-0501", "Order#INV-2024-0506", "Order#INV-2024-0502",
          "Order#INV-2024-0507", "Order#INV-2024-0503", "Order#INV-2024-0504", "Order#INV-2024-0508",
          "Order#INV-2024-0509", "Order#INV-2024-0510"}},
        {provider, 1, "/invoices/confirmed", {"Order#INV-2024-0501", "Order#INV-2024-0506", "Order#INV-2024-0510"}},
        {provider, 2, "/invoices/processing", {"Order#INV-2024-0502", "Order#INV-2024-0507"}},
        {provider, 3, "/invoices/completed", {"Order#INV-2024-0503", "Order#INV-2024-0508", "Order#INV-2024-0511"}},
        {provider, 4, "/invoices/rejected", {"Order#INV-2024-0504", "Order#INV-2024-0509"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        signInAs(c.member.email);
        ASSERT_TRUE(server.resetControl());
        const auto state = settled(c.member, c.list);
        EXPECT_EQ(state->path(), c.path);
        EXPECT_EQ(listGets(), QStringList{c.path});
        ASSERT_EQ(state->pageState(), PageState::Rows);
        EXPECT_EQ(column(*state->rows(), OrderListModel::TitleRole), c.titles);
    }
}

// What a row reads comes as sent, and the two families accept different JSON types.
TEST_F(InvoiceScreens, RowsShowTheServersTextsAndEachFamilyDecodesItsOwnTypes)
{
    const char *sent = R"({"data":{"invoices":[{"id":9,"invoice_id":%1,"total_price":%2,)"
                       R"("invoice_status_text":"Confirmed","created_at":"2023-03-07T03:00:00+08:00"}]}})";
    struct Case {
        const char *what;
        Member member;
        int list;
        const char *invoiceId;
        const char *totalPrice;
        ui::PageState state;
        const char *row;  // the accessible name of the only row
    };
    const Case cases[] = {
        {"buyer, text total", buyer, 0, "\"INV-7\"", "\"1,500\"", PageState::Rows,
         "INV-7, Mar 6, 2023, ₱ 1,500, Confirmed"},
        {"buyer Processing", buyer, 2, "\"INV-7\"", "\"1500.00\"", PageState::Rows,
         "Order#INV-7, Mar 6, 2023, ₱ 1500.00, Confirmed"},
        {"buyer, numeric number", buyer, 1, "7", "\"1500.00\"", PageState::Rows,
         "7, Mar 6, 2023, ₱ 1500.00, Confirmed"},
        {"buyer, numeric total", buyer, 0, "\"INV-7\"", "1500", PageState::Empty, ""},
        {"provider, numeric total", provider, 0, "\"INV-7\"", "1500", PageState::Rows,
         "Order#INV-7, Mar 6, 2023, ₱ 1500, Confirmed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        signInAs(c.member.email);
        ASSERT_TRUE(server.resetControl());
        InvoiceListState probe;
        probe.setProvider(c.member.provider);
        probe.setList(c.list);
        ASSERT_TRUE(server.answerNext("GET", api + probe.path(), 200,
                                      QString::fromLatin1(sent).arg(c.invoiceId, c.totalPrice).toUtf8()));
        const auto state = settled(c.member, c.list);
        ASSERT_EQ(state->pageState(), c.state);
        if (*c.row) {
            EXPECT_EQ(column(*state->rows(), OrderListModel::AccessibleNameRole),
                      QStringList{QString::fromUtf8(c.row)});
        }
    }
}

// A tap opens the side's details page with the row's record id, not its invoice number.
TEST_F(InvoiceScreens, ATappedRowOpensItsSidesDetailsPageWithTheRowsId)
{
    for (const auto &[member, page] :
         {std::pair{buyer, "OrderDetailsInvoice"}, std::pair{provider, "MyNewInvoiceDetails"}}) {
        SCOPED_TRACE(page);
        signInAs(member.email);
        ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
        const auto state = settled(member, 1);
        ASSERT_EQ(state->pageState(), PageState::Rows);
        QSignalSpy pushed(ui::Navigator::instance(), &ui::Navigator::pushed);
        state->open(0);
        ASSERT_EQ(pushed.count(), 1);
        EXPECT_EQ(ui::Navigator::instance()->top(), page);
        EXPECT_EQ(pushed.first().at(1).toMap().value("invoiceId").toLongLong(), 501);
        state->open(7);  // no such row
        EXPECT_EQ(pushed.count(), 1);
    }
}

// Every list ends its spinner whatever the answer: another status, no answer, an undecodable body or a
// slow answer; without a page of invoices it shows "No Order Found", never a sign-in prompt.
struct Outcome {
    const char *what;
    test_support::ArrangeAnswer arrange;
    ui::PageState state;
};

struct List {
    const char *what;
    Member member;
    int list;
};

class SpinnerEnds : public InvoiceScreens, public ::testing::WithParamInterface<std::tuple<Outcome, List>> {};

TEST_P(SpinnerEnds, WhateverTheAnswer)
{
    const auto &[outcome, list] = GetParam();
    signInAs(list.member.email);
    InvoiceListState probe;
    probe.setProvider(list.member.provider);
    probe.setList(list.list);
    ASSERT_TRUE(outcome.arrange(server, api + probe.path()));
    const auto state = settled(list.member, list.list);
    EXPECT_EQ(state->pageState(), outcome.state) << outcome.what;
}

INSTANTIATE_TEST_SUITE_P(
    OutcomesAndLists, SpinnerEnds,
    ::testing::Combine(::testing::Values(Outcome{"status 500", failingWithStatus(500), PageState::Empty},
                                         Outcome{"no answer", droppedWithoutAnswer(), PageState::Empty},
                                         Outcome{"undecodable body", answeredWith(200, R"({"data":{"invoices":7}})"),
                                                 PageState::Empty},
                                         Outcome{"no data", answeredWith(200, R"({"status":200})"), PageState::Empty},
                                         Outcome{"slow answer", answeredLate(), PageState::Rows}),
                       ::testing::Values(List{"buyer All", buyer, 0}, List{"buyer Rejected", buyer, 4},
                                         List{"provider All", provider, 0}, List{"provider Processing", provider, 2})),
    test_support::NameOfPair());
