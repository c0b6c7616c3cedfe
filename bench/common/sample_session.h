#pragma once
// A benchmark's app run as one of the demo server's sample members, signed in on a throw-away store, as
// the sign-in screen leaves the preferences.
#include <QTemporaryDir>

#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"

struct SampleMember {
    const char *email;
    const char *id;
    const char *userType;
    const char *name = "";
};

inline void startSignedIn(test_support::DemoServer &server, const QTemporaryDir &store, const SampleMember &member)
{
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    MyPrefs::useSecretStore(false);
    MyPrefs::useStorageDirectory(store.path());
    MyPrefs::setToken(server.signIn(QString::fromLatin1(member.email)));
    MyPrefs::setId(QString::fromLatin1(member.id));
    MyPrefs::setUserType(QString::fromLatin1(member.userType));
    if (*member.name)
        MyPrefs::setName(QString::fromUtf8(member.name));
}
