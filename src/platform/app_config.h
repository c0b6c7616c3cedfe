#pragma once
#include <QString>

// The four server addresses. Compiled in from the build's options and replaceable at start-up from the
// command line, so the same binary can talk to the demo server on any port or to a real server.
namespace app_config {

struct Addresses {
    QString baseUrl;            // server root + "/api/v1"
    QString serverRoot;         // pictures whose path is relative to the server's root
    QString webPaymentBaseUrl;  // ends in "/"
    QString chatServerUrl;      // Socket.IO server
};

const Addresses &addresses();
void setAddresses(const Addresses &addresses);

// The compiled-in defaults.
Addresses builtIn();

// The layout the demo server uses on one origin: REST under /api/v1, the chat server at the root,
// the web payment site under /web/api/v1/.
Addresses forServerRoot(const QString &root);

// The version of the project, from its build (e.g. "1.0.5").
QString version();

inline QString baseUrl()
{
    return addresses().baseUrl;
}
inline QString serverRoot()
{
    return addresses().serverRoot;
}
inline QString webPaymentBaseUrl()
{
    return addresses().webPaymentBaseUrl;
}
inline QString chatServerUrl()
{
    return addresses().chatServerUrl;
}

}  // namespace app_config
