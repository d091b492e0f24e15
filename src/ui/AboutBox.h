#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/Controls.h"

namespace haldrim {

inline constexpr float kAboutClientWidth = 5715.0F;
inline constexpr float kAboutClientHeight = 4335.0F;

// The About box without any toolkit: its controls at their places in twips,
// filled by Form_Load.
class FrmAbout {
public:
    FrmAbout();
    FrmAbout(const FrmAbout&) = delete;
    FrmAbout& operator=(const FrmAbout&) = delete;

    void Form_Load();

    std::string caption;  // the title bar
    // A borderless container; the view paints the program's icon into it.
    Frame picIcon{"picIcon", {}, false};
    Label lblTitle{"lblTitle"};
    Label lblVersion{"lblVersion"};
    Label Label1{"Label1"};
    TextBox TextOGL{"TextOGL"};
    // Line1(1) grey above Line1(0) white: an etched separator.
    std::array<Line, 2> Line1;
    Label lblDisclaimer{"lblDisclaimer"};
    CommandButton cmdOK{"cmdOK"};

    const std::vector<Control*>& controls() const { return m_controls; }

private:
    std::vector<Control*> m_controls;
};

// The toolkit's window for one loaded About box.
class AboutWindow {
public:
    virtual ~AboutWindow() = default;
    virtual void bringToFront() = 0;
    // Closes the window; it reports that through AboutBox::Form_Unload.
    virtual void close() = 0;
};

// The single About box of the program: the About command loads and shows it,
// or brings it to the front when it is already open.
class AboutBox {
public:
    // Makes the window that shows a freshly loaded form.
    using WindowFactory = std::function<std::unique_ptr<AboutWindow>(FrmAbout&)>;

    explicit AboutBox(WindowFactory factory);
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    void mnuAbout_Click();
    // The window has closed, by OK, Enter, Esc or its close box: the form goes
    // with it and the next About command loads a new one.
    void Form_Unload();

    // The loaded form, or nullptr.
    FrmAbout* form() { return m_form.get(); }

private:
    WindowFactory m_factory;
    std::unique_ptr<FrmAbout> m_form;
    std::unique_ptr<AboutWindow> m_window;
};

}  // namespace haldrim
