// The three invoice pages against the demo server: which path each asks (the id percent-encoded, as it
// may arrive from chat), what it shows, who is offered payment, and that every outcome ends the spinner.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "demo_server.h"
#include "invoices/invoice_details_state.h"
#include "load_outcomes.h"
#include "page_state_names.h"
#include "platform/my_prefs.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"

using invoices::InvoiceDetailsState;
using test_support::answeredLate;
using test_support::answeredWith;
using test_support::droppedWithoutAnswer;
using test_support::waitUntil;
using ui::PageState;
using Page = InvoiceDetailsState::Page;

namespace {
const QString api = QStringLiteral("/api/v1");

struct Member {
    const char *email;
    const char *id;
};
constexpr Member buyer{"buyer@demo.ph", "1"};
constexpr Member provider{"provider@demo.ph", "3"};
}  // namespace

class InvoiceDetailsScreens : public test_support::ScreenTest {
protected:
    void signInAs(const Member &member)
    {
        ScreenTest::signInAs(member.email);
        MyPrefs::setId(QString::fromLatin1(member.id));
        ASSERT_TRUE(server.resetControl());
    }

    // A started page, settled; a second start asks nothing more.
    std::unique_ptr<InvoiceDetailsState> settled(Page page, const QString &id)
    {
        auto state = std::make_unique<InvoiceDetailsState>();
        state->setPage(page);
        state->setInvoiceId(id);
        EXPECT_FALSE(state->loading());
        state->start();
        EXPECT_EQ(state->pageState(), PageState::Loading);
        state->start();
        EXPECT_TRUE(waitUntil([&] { return state->pageState() != PageState::Loading; }, 8000));
        return state;
    }

    // The GETs the server received, as paths after /api/v1, each with the member's token and no query.
    QStringList gets()
    {
        QStringList paths;
        for (const auto &request : server.receivedRequests())
            if (request.method == QLatin1String("GET")) {
                EXPECT_EQ(request.authorization, bearer);
                EXPECT_TRUE(request.query.isEmpty());
                paths << request.path.mid(api.size());
            }
        return paths;
    }
};

// Each page asks its own path once and heads with what its record says.
TEST_F(InvoiceDetailsScreens, EachPageAsksItsPathOnceAndShowsTheInvoice)
{
    struct Case {
        Member member;
        Page page;
        const char *path, *title, *badge;
    };
    const Case cases[] = {
        {buyer, InvoiceDetailsState::OrderDetailsInvoice, "/my-invoices/details/501", "INV-2024-0501", "UnPaid"},
        {provider, InvoiceDetailsState::MyNewInvoiceDetails, "/invoices/details/501", "Order#501", "Unpaid"},
        {buyer, InvoiceDetailsState::CustomerInvoice, "/invoices/details/501", "Invoice#501", "Pay Now"},
        {provider, InvoiceDetailsState::CustomerInvoice, "/invoices/details/502", "Invoice#502", "Paid"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        signInAs(c.member);
        const QString id = QString(QLatin1String(c.path)).section(u'/', -1);
        const auto state = settled(c.page, id);
        EXPECT_EQ(state->path(), c.path);
        EXPECT_EQ(gets(), QStringList{c.path});
        ASSERT_EQ(state->pageState(), PageState::Shown);
        EXPECT_EQ(state->title(), c.title);
        EXPECT_EQ(state->badge(), c.badge);
        EXPECT_FALSE(state->statusText().isEmpty());
        EXPECT_GT(state->lines()->count(), 0);
    }
}

// An id from chat is the text of any JSON value: it goes into the path as one encoded segment, and the
// page ends with the server's refusal instead of asking for another address.
TEST_F(InvoiceDetailsScreens, AnIdFromChatIsOneEncodedPathSegment)
{
    signInAs(buyer);
    for (const auto &[id, path] : {std::pair{"5 0/1?x=1#", "/invoices/details/5%200%2F1%3Fx%3D1%23"},
                                   std::pair{"../../profile", "/invoices/details/..%2F..%2Fprofile"},
                                   std::pair{"{\"a\":1}", "/invoices/details/%7B%22a%22%3A1%7D"}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(server.resetControl());
        const auto state = settled(InvoiceDetailsState::CustomerInvoice, QString::fromUtf8(id));
        EXPECT_EQ(gets(), QStringList{path});
        EXPECT_EQ(state->pageState(), PageState::Failed);
        EXPECT_FALSE(state->reason().isEmpty());
    }
}

// The same answer with a numeric `invoice_id` shows on the provider's page and is unreadable on the page
// opened from chat.
TEST_F(InvoiceDetailsScreens, ANumericInvoiceNumberShowsOnTheProvidersPageOnly)
{
    signInAs(provider);
    const QByteArray body = R"({"status":200,"invoice":{"id":501,"invoice_id":501,"invoice_status_text":"Confirmed"}})";
    ASSERT_TRUE(server.answerNext("GET", api + "/invoices/details/501", 200, body, 2));
    const auto providers = settled(InvoiceDetailsState::MyNewInvoiceDetails, QStringLiteral("501"));
    EXPECT_EQ(providers->pageState(), PageState::Shown);
    EXPECT_EQ(providers->title(), "Order#501");
    const auto fromChat = settled(InvoiceDetailsState::CustomerInvoice, QStringLiteral("501"));
    EXPECT_EQ(fromChat->pageState(), PageState::Failed);
    EXPECT_EQ(fromChat->reason(), "The invoice could not be loaded: the server's answer was unreadable.");
    EXPECT_EQ(gets(), QStringList({"/invoices/details/501", "/invoices/details/501"}));
}

// "Pay Now" opens the payment page with the invoice's id and "order", for the customer of a confirmed
// unpaid invoice only; every other badge does nothing.
TEST_F(InvoiceDetailsScreens, OnlyTheCustomersPayNowOpensThePaymentPage)
{
    struct Case {
        Member member;
        Page page;
        const char *id, *badge;
        bool opensPayment;
    };
    // 501 is confirmed and unpaid, 502 paid, 504 rejected and unpaid; the buyer is their customer.
    const Case cases[] = {
        {buyer, InvoiceDetailsState::CustomerInvoice, "501", "Pay Now", true},
        {buyer, InvoiceDetailsState::CustomerInvoice, "502", "Paid", false},
        {buyer, InvoiceDetailsState::CustomerInvoice, "504", "Unpaid", false},
        {provider, InvoiceDetailsState::CustomerInvoice, "501", "Unpaid", false},
        {provider, InvoiceDetailsState::CustomerInvoice, "502", "Paid", false},
        {buyer, InvoiceDetailsState::OrderDetailsInvoice, "501", "UnPaid", false},
        {provider, InvoiceDetailsState::MyNewInvoiceDetails, "501", "Unpaid", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.member.email) + " " + c.id + " " + c.badge);
        signInAs(c.member);
        ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
        const auto state = settled(c.page, QString::fromLatin1(c.id));
        ASSERT_EQ(state->pageState(), PageState::Shown);
        EXPECT_EQ(state->badge(), c.badge);
        QSignalSpy pushed(ui::Navigator::instance(), &ui::Navigator::pushed);
        state->badgeTapped();
        ASSERT_EQ(pushed.count(), c.opensPayment ? 1 : 0);
        if (c.opensPayment) {
            EXPECT_EQ(ui::Navigator::instance()->top(), "WebviewPaymentScreen");
            const QVariantMap args = pushed.first().at(1).toMap();
            EXPECT_EQ(args.value("paymentId").toString(), c.id);
            EXPECT_EQ(args.value("paymentType").toString(), "order");
        }
    }
}

// Every page ends its spinner whatever the answer; without a record it says why in one line, and the
// member may ask again.
struct Outcome {
    const char *what;
    test_support::ArrangeAnswer arrange;
    const char *reason;  // "" when the record arrives
};

struct Opened {
    const char *what;
    Member member;
    Page page;
    const char *path;
};

class SpinnerEnds : public InvoiceDetailsScreens, public ::testing::WithParamInterface<std::tuple<Outcome, Opened>> {};

TEST_P(SpinnerEnds, WhateverTheAnswer)
{
    const auto &[outcome, opened] = GetParam();
    signInAs(opened.member);
    ASSERT_TRUE(outcome.arrange(server, api + QLatin1String(opened.path)));
    const auto state = settled(opened.page, QString(QLatin1String(opened.path)).section(u'/', -1));
    EXPECT_EQ(state->pageState(), *outcome.reason ? PageState::Failed : PageState::Shown);
    EXPECT_EQ(state->reason(), QString::fromUtf8(outcome.reason));
    if (!*outcome.reason)
        return;
    // Asked again, the usual answer comes.
    ASSERT_TRUE(server.resetControl());
    state->retry();
    EXPECT_EQ(state->pageState(), PageState::Loading);
    ASSERT_TRUE(waitUntil([&] { return state->pageState() != PageState::Loading; }, 8000));
    EXPECT_EQ(state->pageState(), PageState::Shown);
    EXPECT_EQ(state->reason(), "");
}

INSTANTIATE_TEST_SUITE_P(
    OutcomesAndPages, SpinnerEnds,
    ::testing::Combine(
        ::testing::Values(Outcome{"status 500", answeredWith(500, "{}"),
                                  "The invoice could not be loaded (the server answered 500)."},
                          Outcome{"no answer", droppedWithoutAnswer(),
                                  "The invoice could not be loaded: no answer from the server."},
                          Outcome{"undecodable body", answeredWith(200, R"({"invoice":{"details":7}})"),
                                  "The invoice could not be loaded: the server's answer was unreadable."},
                          Outcome{"no invoice", answeredWith(200, R"({"status":200})"), "The server sent no invoice."},
                          Outcome{"slow answer", answeredLate(), ""}),
        ::testing::Values(
            Opened{"OrderDetailsInvoice", buyer, InvoiceDetailsState::OrderDetailsInvoice, "/my-invoices/details/502"},
            Opened{"MyNewInvoiceDetails", provider, InvoiceDetailsState::MyNewInvoiceDetails, "/invoices/details/506"},
            Opened{"MyNewInvoiceDetails222", buyer, InvoiceDetailsState::CustomerInvoice, "/invoices/details/501"})),
    test_support::NameOfPair());
