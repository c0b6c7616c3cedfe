// Invoice creation and the created invoices against the demo server: the exact `invoice_data` text
// and form a save posts, what fills the customer inputs, what a failed save tells the member, the
// paging of the created list, and that every load ends its spinner.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>

#include "invoices/add_invoices_state.h"
#include "invoices/all_created_invoices_state.h"
#include "invoices/invoices_texts.h"
#include "load_outcomes.h"
#include "page_state_names.h"
#include "platform/my_prefs.h"
#include "screen_test.h"
#include "ui/feedback.h"
#include "ui/navigator.h"
#include "wait.h"

using invoices::AddInvoicesScreenState;
using invoices::AllCreatedInvoicesScreenState;
using invoices::InvoiceFormLines;
using invoices::LineEntry;
using test_support::answeredLate;
using test_support::answeredWith;
using test_support::droppedWithoutAnswer;
using test_support::failingWithStatus;
using test_support::waitUntil;
using ui::PageState;

namespace {
const QString api = QStringLiteral("/api/v1");
const QString inquiryPath = api + QStringLiteral("/invoice/invoice-inquiry-data");
const QString servicesPath = api + QStringLiteral("/my-services");
const QString createdPath = api + QStringLiteral("/invoice/created/all");
const QString createPath = api + QStringLiteral("/invoice/create");

void settle(int ms = 150)
{
    waitUntil([] { return false; }, ms);
}
}  // namespace

// The text the server reads: one object per entry, keys in this order, no spaces, strings escaped as
// JSON escapes them.
TEST(InvoiceData, IsTheExactCompactJsonText)
{
    struct Case {
        QList<LineEntry> entries;
        const char *json;
    };
    const Case cases[] = {
        {{}, "[]"},
        {{{"12", "500", "2", 0}}, R"([{"service_id":"12","price":"500","qty":"2","id":0}])"},
        {{{"", "", "", 0}, {"11", "1500.00", "", 3}},
         R"([{"service_id":"","price":"","qty":"","id":0},{"service_id":"11","price":"1500.00","qty":"","id":3}])"},
        {{{"12", "5\"00", "a\\b", 1}}, R"([{"service_id":"12","price":"5\"00","qty":"a\\b","id":1}])"},
        {{{"12", "₱ 1,500\n", "2\t", 2}},
         "[{\"service_id\":\"12\",\"price\":\"₱ 1,500\\n\",\"qty\":\"2\\t\",\"id\":2}]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(invoices::invoiceDataJson(c.entries), QString::fromUtf8(c.json));
}

// Entries follow the lines, not the order they reported in; a line that never reported has none; a
// removed line takes its entry along; line 0 stays; ids are the caller's.
TEST(InvoiceFormLines, EntriesFollowTheLinesThatReported)
{
    InvoiceFormLines lines;
    QAbstractItemModelTester tester(&lines, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int id : {0, 1, 2, 3})
        lines.append(id);
    lines.setQty(2, QStringLiteral("4"));
    lines.choose(1, QStringLiteral("12"), QStringLiteral("Plumbing Repair"), QStringLiteral("800.00"));
    lines.setPrice(0, QStringLiteral("90"));
    lines.setPrice(0, QStringLiteral("100"));  // the last values count, once
    EXPECT_EQ(lines.entries(), (QList<LineEntry>{{"", "100", "", 0}, {"12", "800.00", "", 1}, {"", "", "4", 2}}));
    EXPECT_EQ(lines.data(lines.index(1), InvoiceFormLines::ServiceTextRole).toString(), "Plumbing Repair");
    EXPECT_EQ(lines.data(lines.index(3), InvoiceFormLines::ServiceTextRole).toString(), "Selected Services");

    lines.remove(1);
    lines.remove(0);  // the first line cannot go
    EXPECT_EQ(lines.count(), 3);
    EXPECT_FALSE(lines.data(lines.index(0), InvoiceFormLines::RemovableRole).toBool());
    EXPECT_EQ(lines.entries(), (QList<LineEntry>{{"", "100", "", 0}, {"", "", "4", 2}}));
    lines.remove(9);
    EXPECT_EQ(lines.count(), 3);
}

class InvoiceCreation : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signInAs("provider@demo.ph");
        ASSERT_TRUE(server.resetControl());
    }

    // A creation page for `inquiryId`, after its first frame, once both loads have ended.
    std::unique_ptr<AddInvoicesScreenState> opened(const QString &inquiryId)
    {
        auto state = std::make_unique<AddInvoicesScreenState>();
        state->setInquiryId(inquiryId);
        EXPECT_FALSE(state->loading());
        EXPECT_FALSE(state->formShown());
        state->afterFirstFrame();
        EXPECT_TRUE(state->loading());
        EXPECT_FALSE(state->formShown());
        state->afterFirstFrame();  // once only
        EXPECT_TRUE(waitUntil([&] { return !state->loading() && state->linesReady(); }, 8000));
        settle();
        EXPECT_FALSE(state->loading());
        EXPECT_TRUE(state->formShown());
        return state;
    }

    QList<test_support::ReceivedRequest> requests(const QString &method, const QString &path)
    {
        QList<test_support::ReceivedRequest> found;
        for (const auto &request : server.receivedRequests())
            if (request.method == method && request.path == path) {
                EXPECT_EQ(request.authorization, bearer);
                found << request;
            }
        return found;
    }

    static void fill(AddInvoicesScreenState &state, const QStringList &texts)
    {
        state.customer()->setName(texts[0]);
        state.customer()->setEmail(texts[1]);
        state.customer()->setPhone(texts[2]);
        state.customer()->setAddress(texts[3]);
    }

    // Saves and waits for the post to end; the form the server received.
    QVariantMap save(AddInvoicesScreenState &state)
    {
        EXPECT_TRUE(state.invoicePostData());
        EXPECT_TRUE(state.saving());
        EXPECT_FALSE(state.invoicePostData()) << "a second Save while the post runs sends nothing";
        EXPECT_TRUE(waitUntil([&] { return !state.saving(); }, 8000));
        settle();
        const auto posts = requests("POST", createPath);
        EXPECT_EQ(posts.size(), 1);
        return posts.isEmpty() ? QVariantMap() : posts.last().body;
    }
};

// From a chat inquiry: the inquiry and the services are asked for, the customer filled, a chosen
// service fills the price; Save posts the six fields in order, says so and opens the created list,
// which shows the new invoice.
TEST_F(InvoiceCreation, FromAnInquiryFillsTheCustomerAndPostsTheInvoice)
{
    const auto state = opened(QStringLiteral("301"));
    const auto inquiry = requests("GET", inquiryPath);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_EQ(inquiry[0].query, (QVariantMap{{"data_id", "301"}}));
    EXPECT_EQ(requests("GET", servicesPath).size(), 1);
    auto *customer = state->customer();
    EXPECT_EQ(QStringList({customer->name(), customer->email(), customer->phone(), customer->address()}),
              QStringList({"Maria Santos", "buyer@demo.ph", "+63 917 555 0101",
                           "12 Mabini Street, Barangay Kamuning, Quezon City"}));
    EXPECT_EQ(state->serviceNames(),
              QStringList({"Aircon Cleaning", "Plumbing Repair", "House Deep Cleaning", "Electrical Wiring Check"}));
    ASSERT_EQ(state->lines()->count(), 1);

    state->chooseService(0, 1);
    EXPECT_EQ(state->lines()->data(state->lines()->index(0), InvoiceFormLines::PriceRole).toString(), "800.00");
    state->lines()->setQty(0, QStringLiteral("2"));
    state->addLine();
    state->addLine();
    state->lines()->setPrice(2, QStringLiteral("1"));
    state->lines()->remove(1);
    state->chooseService(1, 0);  // the line with id 2
    state->lines()->setQty(1, QStringLiteral("1"));

    QStringList keys;
    for (const auto &field : state->invoiceFields())
        keys << field.first;
    EXPECT_EQ(keys, QStringList({"inquiry_id", "name", "email", "phone", "address", "invoice_data"}));

    ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
    const QVariantMap form = save(*state);
    EXPECT_EQ(form.value("inquiry_id"), "301");
    EXPECT_EQ(form.value("name"), "Maria Santos");
    EXPECT_EQ(form.value("invoice_data").toString(), R"([{"service_id":"12","price":"800.00","qty":"2","id":0},)"
                                                     R"({"service_id":"11","price":"1500.00","qty":"1","id":2}])");
    EXPECT_EQ(state->saveError(), "");
    EXPECT_EQ(ui::Feedback::instance()->lastToast(), invoices::texts::created());
    EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar", "AllCreatedInvoicesScreen"}));

    AllCreatedInvoicesScreenState list;
    list.start();
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }, 8000));
    ASSERT_GT(list.rows()->count(), 0);
    EXPECT_EQ(list.rows()->rows().front().title, "Maria Santos");
    EXPECT_EQ(list.rows()->rows().front().price, "₱ 3100.00");
}

// "Create New": an empty data_id, empty inputs, an empty inquiry_id; nothing touched sends "[]", which
// the server refuses with its own words, and every input stays.
TEST_F(InvoiceCreation, FromCreateNewStartsEmptyAndAnUntouchedFormSendsNoLines)
{
    const auto state = opened(QString());
    const auto inquiry = requests("GET", inquiryPath);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_EQ(inquiry[0].query, (QVariantMap{{"data_id", ""}}));
    EXPECT_EQ(state->customer()->name(), "");
    fill(*state, {"Liza Mendoza", "customer2@demo.ph", "0917", "Cebu"});
    const QVariantMap form = save(*state);
    EXPECT_EQ(form.value("inquiry_id"), "");
    EXPECT_EQ(form.value("invoice_data"), "[]");
    EXPECT_EQ(state->saveError(), "The invoice needs at least one service line.");
    EXPECT_EQ(state->customer()->name(), "Liza Mendoza");
    EXPECT_EQ(state->customer()->address(), "Cebu");
}

// The id arrives from chat as the text of any JSON value: it reaches the server whole, in the query and
// in the form.
TEST_F(InvoiceCreation, TheInquiryIdIsPercentEncoded)
{
    const QString id = QStringLiteral("7&page=2 #x+");
    const auto state = opened(id);
    const auto inquiry = requests("GET", inquiryPath);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_EQ(inquiry[0].query, (QVariantMap{{"data_id", id}}));
    fill(*state, {"A", "a@b.ph", "1", "x"});
    EXPECT_EQ(save(*state).value("inquiry_id"), id);
}

// An inquiry answer that comes after the member has typed fills only the inputs left alone.
TEST_F(InvoiceCreation, ALateInquiryFillsOnlyWhatTheMemberHasNotTyped)
{
    ASSERT_TRUE(server.delayNext("GET", inquiryPath, 800));
    AddInvoicesScreenState state;
    state.setInquiryId(QStringLiteral("301"));
    state.afterFirstFrame();
    ASSERT_TRUE(waitUntil([&] { return state.linesReady(); }, 8000));
    state.customer()->setName(QStringLiteral("Maria S."));
    state.customer()->setPhone(QString());  // cleared on purpose is typed too
    ASSERT_TRUE(waitUntil([&] { return state.customer()->email() == "buyer@demo.ph"; }, 8000));
    EXPECT_EQ(state.customer()->name(), "Maria S.");
    EXPECT_EQ(state.customer()->phone(), "");
    EXPECT_EQ(state.customer()->address(), "12 Mabini Street, Barangay Kamuning, Quezon City");
}

// The four checks of the inquiry form, with its messages; nothing is sent until they pass.
TEST_F(InvoiceCreation, SaveChecksTheCustomerFirst)
{
    const auto state = opened(QString());
    struct Case {
        QStringList texts;
        QStringList errors;
    };
    const Case cases[] = {
        {{"", "", "", ""},
         {"your Name is empty", "your email is not valid", "your Phone number is empty", "your address is empty"}},
        {{" ", "ana@mail", "1", "x"}, {"", "your email is not valid", "", ""}},
        {{"Ana", "ana@mail.ph and more", "", "x"}, {"", "", "your Phone number is empty", ""}},
    };
    for (const Case &c : cases) {
        fill(*state, c.texts);
        EXPECT_FALSE(state->invoicePostData());
        const auto *customer = state->customer();
        EXPECT_EQ(QStringList({customer->nameError(), customer->emailError(), customer->phoneError(),
                               customer->addressError()}),
                  c.errors)
            << c.texts.join(u'|').toStdString();
    }
    settle();
    EXPECT_TRUE(requests("POST", createPath).isEmpty());
    EXPECT_FALSE(state->saving());
}

// A save that fails keeps every input and line and says why: the server's `msg`, else our retry text
// (an answer without one), or, without an answer, that the invoice may have been made; Save works
// again afterwards.
TEST_F(InvoiceCreation, AFailedSaveKeepsTheFormAndTellsTheMember)
{
    struct Case {
        const char *what;
        std::function<bool(test_support::DemoServer &)> arrange;
        QString shown;
    };
    const Case cases[] = {
        {"status with msg",
         [](auto &s) { return s.answerNext("POST", createPath, 500, R"({"status":500,"msg":"Server busy"})"); },
         QStringLiteral("Server busy")},
        {"status without msg", [](auto &s) { return s.answerNext("POST", createPath, 502, "<html>bad</html>"); },
         invoices::texts::notSaved()},
        // The post went out and nothing came back: the invoice may exist, and the member is told to look.
        {"no answer", [](auto &s) { return s.dropNext("POST", createPath); }, invoices::texts::maybeSaved()},
    };
    const auto state = opened(QStringLiteral("301"));
    state->chooseService(0, 0);
    state->lines()->setQty(0, QStringLiteral("1"));
    ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server.resetControl());
        ASSERT_TRUE(c.arrange(server));
        save(*state);
        EXPECT_EQ(state->saveError(), c.shown);
        EXPECT_EQ(ui::Feedback::instance()->lastToast(), c.shown);
        EXPECT_EQ(ui::Navigator::instance()->top(), "BottomNavBar");
        EXPECT_EQ(state->customer()->name(), "Maria Santos");
        EXPECT_EQ(state->lines()->entries(), (QList<LineEntry>{{"11", "1500.00", "1", 0}}));
    }
    ASSERT_TRUE(server.resetControl());
    save(*state);
    EXPECT_EQ(state->saveError(), "");
    EXPECT_EQ(ui::Navigator::instance()->top(), "AllCreatedInvoicesScreen");
}

// What the member typed outlives the app, for that invoice only, and nothing is posted until Save; a
// save without an answer is told as possibly made at the next opening too; a save that goes through
// leaves no draft.
TEST_F(InvoiceCreation, TheFormInProgressOutlivesTheAppUntilItIsSaved)
{
    {
        const auto state = opened(QStringLiteral("301"));
        state->customer()->setPhone(QStringLiteral("+63 900 000 0000"));
        state->chooseService(0, 0);
        state->addLine();
        state->lines()->setQty(1, QStringLiteral("3"));
    }
    MyPrefs::reload();  // what the next start reads
    const QList<LineEntry> typed{{"11", "1500.00", "", 0}, {"", "", "3", 1}};
    {
        const auto other = opened(QString());  // "Create New" has a draft of its own
        EXPECT_EQ(other->customer()->phone(), QString());
        EXPECT_TRUE(other->lines()->entries().isEmpty());
    }
    auto again = opened(QStringLiteral("301"));
    EXPECT_EQ(again->customer()->phone(), QStringLiteral("+63 900 000 0000"));
    EXPECT_EQ(again->customer()->name(), QStringLiteral("Maria Santos"));  // still the inquiry's
    EXPECT_EQ(again->lines()->entries(), typed);
    EXPECT_EQ(again->saveError(), QString());
    EXPECT_TRUE(requests("POST", createPath).isEmpty());

    ASSERT_TRUE(server.dropNext("POST", createPath));
    save(*again);
    EXPECT_EQ(again->saveError(), invoices::texts::maybeSaved());
    again.reset();
    MyPrefs::reload();
    auto third = opened(QStringLiteral("301"));
    EXPECT_EQ(third->saveError(), invoices::texts::maybeSaved());
    EXPECT_EQ(third->lines()->entries(), typed);
    third->addLine();  // a new line never takes a restored line's id
    EXPECT_EQ(third->lines()->data(third->lines()->index(2), InvoiceFormLines::LineIdRole).toInt(), 2);
    third->lines()->setQty(0, QStringLiteral("1"));
    third->chooseService(1, 0);
    ASSERT_TRUE(server.resetControl());
    save(*third);
    EXPECT_EQ(third->saveError(), QString());
    third.reset();
    MyPrefs::reload();
    EXPECT_EQ(opened(QStringLiteral("301"))->customer()->phone(), QStringLiteral("+63 917 555 0101"));
}

class CreatedInvoices : public InvoiceCreation {
protected:
    // The page numbers asked for so far.
    QStringList pagesAsked()
    {
        QStringList pages;
        for (const auto &request : requests("GET", createdPath))
            pages << request.query.value("page").toString();
        return pages;
    }
    static QStringList names(AllCreatedInvoicesScreenState &list)
    {
        QStringList titles;
        for (const auto &row : list.rows()->rows())
            titles << row.title;
        return titles;
    }
    static void waitLoaded(AllCreatedInvoicesScreenState &list)
    {
        EXPECT_TRUE(waitUntil([&] { return !list.loading(); }, 8000));
        settle();
    }
};

// Page 1, then each arrival at the end the next page, whose cards replace the shown ones; past the last
// page the cards and the page number stay, and the next arrival asks for that page again.
TEST_F(CreatedInvoices, PagesReplaceTheCardsAndStopAtTheLast)
{
    AllCreatedInvoicesScreenState list;
    EXPECT_EQ(list.pageState(), PageState::Empty);
    list.start();
    EXPECT_EQ(list.pageState(), PageState::Loading);
    list.start();
    waitLoaded(list);
    EXPECT_EQ(pagesAsked(), QStringList{"1"});
    ASSERT_EQ(list.rows()->count(), 5);
    QStringList seen = names(list);
    for (int page : {2, 3}) {
        list.reachedEnd();
        waitLoaded(list);
        EXPECT_EQ(list.page(), page);
        EXPECT_NE(names(list), seen);
        seen = names(list);
    }
    EXPECT_EQ(list.rows()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        list.reachedEnd();
        waitLoaded(list);
        EXPECT_EQ(list.pageState(), PageState::Rows);
        EXPECT_EQ(names(list), seen);
        EXPECT_EQ(list.page(), 3);
    }
    EXPECT_EQ(pagesAsked(), QStringList({"1", "2", "3", "4", "4"}));
}

// Arrivals during a load ask for nothing; a page that fails is asked for again at the next arrival.
TEST_F(CreatedInvoices, ArrivalsDuringALoadAreIgnoredAndAFailedPageIsRetried)
{
    AllCreatedInvoicesScreenState list;
    list.start();
    waitLoaded(list);
    const QStringList first = names(list);
    ASSERT_TRUE(server.delayNext("GET", createdPath + "?page=2", 600));
    list.reachedEnd();
    list.reachedEnd();
    list.reachedEnd();
    waitLoaded(list);
    EXPECT_EQ(pagesAsked(), QStringList({"1", "2"}));
    // The network layer sends an unanswered GET again a few times: every try goes unanswered.
    ASSERT_TRUE(server.dropNext("GET", createdPath + "?page=3", 5));
    list.reachedEnd();
    waitLoaded(list);
    EXPECT_EQ(list.page(), 2);
    EXPECT_EQ(list.rows()->count(), 5);
    const QStringList retried = pagesAsked().mid(2);
    EXPECT_FALSE(retried.isEmpty());
    EXPECT_EQ(retried.count("3"), retried.size());
    ASSERT_TRUE(server.resetControl());
    list.reachedEnd();
    waitLoaded(list);
    EXPECT_EQ(list.page(), 3);
    EXPECT_EQ(list.rows()->count(), 2);
    EXPECT_EQ(pagesAsked(), QStringList{"3"});
}

// A card reads the name, the e-mail ("" when absent) and "₱ " + the total as sent; a tap opens the
// details by `id`; "Create New" opens the creation page without inquiry data.
TEST_F(CreatedInvoices, CardsAndTheirTaps)
{
    ASSERT_TRUE(
        server.answerNext("GET", createdPath, 200,
                          R"({"data":{"invoices":[{"id":77,"invoice_id":"INV-9","name":"Ana","total_price":1500},)"
                          R"({"id":78,"name":"Ben","email":"ben@x.ph","total_price":"2,000.50"}]}})"));
    AllCreatedInvoicesScreenState list;
    list.start();
    waitLoaded(list);
    ASSERT_EQ(list.rows()->count(), 2);
    const auto &rows = list.rows()->rows();
    EXPECT_EQ(QStringList({rows[0].title, rows[0].date, rows[0].price}), QStringList({"Ana", "", "₱ 1500"}));
    EXPECT_EQ(QStringList({rows[1].title, rows[1].date, rows[1].price}),
              QStringList({"Ben", "ben@x.ph", "₱ 2,000.50"}));

    QSignalSpy pushed(ui::Navigator::instance(), &ui::Navigator::pushed);
    list.open(0);
    ASSERT_EQ(pushed.count(), 1);
    EXPECT_EQ(ui::Navigator::instance()->top(), "MyNewInvoiceDetails222");
    EXPECT_EQ(pushed.first().at(1).toMap().value("invoiceId").toLongLong(), 77);
    list.open(5);
    EXPECT_EQ(pushed.count(), 1);
    list.createNew();
    ASSERT_EQ(pushed.count(), 2);
    EXPECT_EQ(ui::Navigator::instance()->top(), "AddInvoicesScreen");
    EXPECT_EQ(pushed.last().at(1).toMap(), (QVariantMap{{"inquiryId", QString()}}));
}

// Every load ends its spinner whatever the answer. The creation page makes its first line whichever
// load fails (an empty service choice when the services did not come); the list shows "No Invoices
// History" when its first page did not come.
struct Outcome {
    const char *what;
    test_support::ArrangeAnswer arrange;
    bool arrives;  // the usual answer comes, late
};
struct Load {
    const char *what;
    QString path;
};

class SpinnerEnds : public CreatedInvoices, public ::testing::WithParamInterface<std::tuple<Outcome, Load>> {};

TEST_P(SpinnerEnds, WhateverTheAnswer)
{
    const auto &[outcome, load] = GetParam();
    ASSERT_TRUE(outcome.arrange(server, load.path));
    if (load.path == createdPath) {
        AllCreatedInvoicesScreenState list;
        list.start();
        waitLoaded(list);
        EXPECT_EQ(list.pageState(), outcome.arrives ? PageState::Rows : PageState::Empty);
        return;
    }
    const auto state = opened(QStringLiteral("301"));
    EXPECT_EQ(state->lines()->count(), 1);
    // The other load may have ended first; a late answer still fills in what it brings.
    const auto arrived = [&] {
        return load.path == servicesPath ? !state->serviceNames().isEmpty() : !state->customer()->name().isEmpty();
    };
    EXPECT_EQ(waitUntil(arrived, outcome.arrives ? 5000 : 300), outcome.arrives);
}

INSTANTIATE_TEST_SUITE_P(
    OutcomesAndLoads, SpinnerEnds,
    ::testing::Combine(
        ::testing::Values(
            Outcome{"status 500", failingWithStatus(500, 1), false},
            Outcome{"no answer", droppedWithoutAnswer(), false},
            Outcome{"undecodable body",
                    answeredWith(200, R"({"data":{"invoices":7},"services":7,"invoice_inquiry_data":7})", 1), false},
            Outcome{"slow answer", answeredLate(1200, 1), true}),
        ::testing::Values(Load{"inquiry", inquiryPath}, Load{"services", servicesPath},
                          Load{"created list", createdPath})),
    test_support::NameOfPair());
