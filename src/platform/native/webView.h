#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/native/style.h"

namespace native {

struct WebViewOptions {
    Group parent;
    /// The centre.
    double x = 0;
    double y = 0;
    double width = SCREEN_W;
    double height = SCREEN_H;
    /// Loaded at once, when given.
    std::string url;
    bool hasBackground = true;
    /// For a view without a background, choose colours that suit what lies beneath.
    Color textColor = style::ink;
    Color headingColor = style::vermilion;
};

/// Shows the text of a web page, to be scrolled. It runs no scripts, follows no links and keeps no cookies.
/// A page that does not load leaves it empty. Taps pass through it.
class WebViewObject : public display::GroupObject {
public:
    void build(const WebViewOptions& options);

    void request(const std::string& url);
    /// Gives up a load that is under way. Removal does so too.
    void stop();

protected:
    void release() override { stop(); }

private:
    void showPage(std::string_view page);

    WebViewOptions options_;
    std::uint64_t requestId_ = 0;
    Object content_;
};

using WebView = Shared<WebViewObject>;

WebView newWebView(const WebViewOptions& options);

}  // namespace native
