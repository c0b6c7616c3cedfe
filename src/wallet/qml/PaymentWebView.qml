pragma ComponentBehavior: Bound
import QtQuick
import QtWebEngine

// The embedded browser of the payment pages: the site's own JavaScript runs, media wait for a gesture,
// nothing is kept after the page closes, and the site is granted no device permission. The site stays on
// the web: what a page sends elsewhere (mailto:, tel:, an app's own scheme) would be handed to a desktop
// program with the member's click behind it, and a download would be put on the member's disk.
WebEngineView {
    id: view
    property string address
    signal rendererDied(string why)
    url: address

    function onTheWeb(url) {
        const text = url.toString()
        return text.startsWith("https:") || text.startsWith("http:")
    }

    profile: WebEngineProfile {
        offTheRecord: true
        onDownloadRequested: function(download) {
            download.cancel()
        }
    }
    settings.javascriptEnabled: true
    settings.playbackRequiresUserGesture: true
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    onFeaturePermissionRequested: function(securityOrigin, feature) {
        view.grantFeaturePermission(securityOrigin, feature, false)
    }
    // The address the app sets is its own; where the site goes from there is on the web or nowhere.
    onNavigationRequested: function(request) {
        if (request.isMainFrame && request.navigationType !== WebEngineNavigationRequest.TypedNavigation
                && !view.onTheWeb(request.url))
            request.reject()
    }
    // Payment providers open their steps in pop-ups; they stay in this one view.
    onNewWindowRequested: function(request) {
        if (view.onTheWeb(request.requestedUrl))
            view.url = request.requestedUrl
    }
    onRenderProcessTerminated: function(terminationStatus, exitCode) {
        if (terminationStatus !== WebEngineView.NormalTerminationStatus)
            view.rendererDied("status " + terminationStatus + ", exit code " + exitCode)
    }
}
