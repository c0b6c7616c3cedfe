import QtQuick
import QtTest
import Market.Ui
import ViewTests
import "Finder.js" as Find

TestCase {
    id: test
    name: "IntroAndLogin"
    when: windowShown
    visible: true
    width: 400
    height: 800

    function makePage(url) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const page = createTemporaryObject(component, test, { width: 400, height: 800 })
        verify(page)
        return page
    }

    function test_introduction() {
        Views.clear()
        Navigator.replaceAll("IntroDuctionScreen")
        const page = makePage(Navigator.urlFor("IntroDuctionScreen"))
    
        for (const text of ["Hello! Welcome", "The one stop marketplace for Real Estate in the", "Philippines"])
            verify(Find.byText(page, text), text)
        const letsGo = Find.byText(page, "Lets Go")
        verify(letsGo)
        compare(letsGo.width, 200)
        compare(letsGo.height, 45)
        mouseClick(letsGo)
        compare(Navigator.top, "LoginScreen")
    }

    function test_validationAfterLoginOnly() {
        const page = makePage(Navigator.urlFor("LoginScreen"))
        verify(!Find.byText(page, "Please enter your email"))
        const email = Find.byText(page, "Email")  // nothing typed: the hint's field
        mouseClick(Find.byText(page, "Login"))
        verify(Find.byText(page, "Please enter your email"))
        verify(Find.byText(page, "Please enter your password"))
        // Typing does not validate again; the message stays until the next tap.
        keyClick(Qt.Key_A)
        verify(Find.byText(page, "Please enter your email"))
    }

    function test_enterInPasswordSubmits() {
        const page = makePage(Navigator.urlFor("LoginScreen"))
        waitForRendering(page)
        keyClick(Qt.Key_Tab)          // email -> password
        keyClick(Qt.Key_Return)       // Enter submits the form
        verify(Find.byText(page, "Please enter your password"))
        verify(Find.byText(page, "Please enter your email"))
    }

    function test_forgotPasswordValidation() {
        const page = makePage(Navigator.urlFor("ForgotPasswordScreen"))
        for (const text of ["Forgot Password", "Please enter your Email to reset your Password",
                            "Password reset Link", "Back to Login", "Don’t have an account?", "Sign Up here"])
            verify(Find.byText(page, text), text)
        keyClick(Qt.Key_Return)
        verify(Find.byText(page, "Please enter your email"))
    }
}
