#include "accounts/profile_screen_state.h"

#include "accounts/logout.h"
#include "accounts/profile_provider.h"
#include "core/display.h"
#include "core/text_form.h"
#include "model/user_type.h"
#include "platform/my_prefs.h"
#include "platform/qstring_text.h"
#include "platform/root_picture.h"
#include "ui/language.h"
#include "ui/navigator.h"

using qstring_text::q;

ProfileScreenState::ProfileScreenState(QObject *parent) : QObject(parent)
{
    setProvider(ProfileProvider::instance());
    // The language is switched on this page: its own words ("Joined ", "Address : ") follow at once.
    connect(ui::Language::instance(), &ui::Language::filipinoChanged, this, &ProfileScreenState::changed);
}

void ProfileScreenState::setProvider(ProfileProvider *provider)
{
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    connect(m_provider, &ProfileProvider::changed, this, &ProfileScreenState::changed);
    emit changed();
}

void ProfileScreenState::start()
{
    m_token = MyPrefs::getToken();
    m_storedUserType = MyPrefs::getUserType();
    emit changed();
    m_provider->fetchData();
}

ui::PageState ProfileScreenState::pageState() const
{
    // Without a profile to show, the spinner stays while a fetch runs and after an answer that carries
    // no `profile`; only a failed fetch leaves it for the error text.
    if (!m_provider->hasProfile())
        return m_provider->failed() && !m_provider->loading() ? ui::PageState::Failed : ui::PageState::Loading;
    return m_provider->error() ? ui::PageState::Failed : ui::PageState::Shown;
}

bool ProfileScreenState::showProviderCards() const
{
    return model::userTypeFromText(m_storedUserType.toStdString()) == model::UserType::SERVICES_PROVIDER;
}

QString ProfileScreenState::errorText() const
{
    // A first fetch that got no answer at all leaves the holder's text empty.
    const QString text = m_provider->errorText();
    return text.isEmpty() && !m_provider->hasProfile() ? tr("May Be Internet Issue") : text;
}

#define PROFILE_FIELD(field)                                                                                           \
    (m_provider->hasProfile() ? m_provider->profile()->profile->field : decltype(profile_model::Profile{}.field){})

QString ProfileScreenState::joined() const
{
    const auto createdAt = PROFILE_FIELD(created_at);
    return tr("Joined ") + (createdAt ? q(core::formatYMMMd(*createdAt)) : QString());
}

QString ProfileScreenState::imageUrl() const
{
    const auto image = PROFILE_FIELD(image);
    const QString address = root_picture::address(image ? q(*image) : QString(), u"/");
    return address.isEmpty() ? QStringLiteral("qrc:/assets/images/person_no_pic.png") : address;
}

QString ProfileScreenState::fullName() const
{
    return q(core::textForm(PROFILE_FIELD(full_name)));
}
QString ProfileScreenState::userType() const
{
    return q(core::textForm(PROFILE_FIELD(user_type)));
}
QString ProfileScreenState::email() const
{
    return q(core::textForm(PROFILE_FIELD(email)));
}
QString ProfileScreenState::phone() const
{
    return q(core::textForm(PROFILE_FIELD(phone)));
}
QString ProfileScreenState::agencyName() const
{
    return q(core::textForm(PROFILE_FIELD(agency_name)));
}

QString ProfileScreenState::address() const
{
    const auto address = PROFILE_FIELD(address);
    return tr("Address : ") + (address ? q(*address) : QString());
}

#undef PROFILE_FIELD

void ProfileScreenState::confirmLogout()
{
    m_token = MyPrefs::getToken();
    // Only a confirmed logout gives up the push registration: "No" keeps the member signed in, and
    // a signed-in member must keep receiving pushes.
    accounts::deletePushToken();
    accounts::logOutMethod(accounts::LogoutFrom::ProfilePage);
}

void ProfileScreenState::backToHome()
{
    ui::Navigator::instance()->showFreshHome();
}
