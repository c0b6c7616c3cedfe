import QtQuick
import QtWebEngine

// The embedded browser of the payment pages: the site's own JavaScript runs, media wait for a gesture,
// nothing is kept after the page closes, and the site is granted no device permission.
WebEngineView {
    id: view
    property string address
    signal rendererDied(string why)
    url: address

    profile: WebEngineProfile {
        offTheRecord: true
    }
    settings.javascriptEnabled: true
    settings.playbackRequiresUserGesture: true

    onFeaturePermissionRequested: function(securityOrigin, feature) {
        view.grantFeaturePermission(securityOrigin, feature, false)
    }
    // Payment providers open their steps in pop-ups; they stay in this one view.
    onNewWindowRequested: function(request) {
        view.url = request.requestedUrl
    }
    onRenderProcessTerminated: function(terminationStatus, exitCode) {
        if (terminationStatus !== WebEngineView.NormalTerminationStatus)
            view.rendererDied("status " + terminationStatus + ", exit code " + exitCode)
    }
}
