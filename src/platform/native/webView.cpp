/*
 * Fetches a page and shows its text as a scrolling column of labels, without running or laying out
 * its markup. `request` puts up a spinner and sends; the response goes through `stop`, which takes
 * the spinner down, to `showPage`. `content_` holds whichever of spinner and page is up, and a
 * nonzero `requestId_` means that a request is pending.
 */
#include "platform/native/webView.h"

#include "platform/http.h"
#include "platform/native/pageText.h"
#include "platform/native/spinner.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/text.h"

namespace native {
namespace {

// 2,097,152, passed with the request as its size limit.
constexpr std::size_t largestPage = 2 << 20;
constexpr std::size_t mostParagraphs = 2000;
constexpr double margin = 20;
constexpr double paragraphGap = 14;
constexpr double textSize = 23;
constexpr double headingSize = 28;

}  // namespace

void WebViewObject::build(const WebViewOptions& options) {
    options_ = options;
    // The stored copy needs no handle on the parent, which already holds this view.
    options_.parent = nullptr;
    setPosition(options.x, options.y);
    anchorChildren = true;
    const Size size{options.width, options.height};
    clip = Bounds::centred(size);
    if (options.hasBackground) display::newRect(this, {}, size, style::paper);
    if (!options.url.empty()) request(options.url);
}

void WebViewObject::request(const std::string& url) {
    if (isRemoved()) return;
    // Cancels a request still pending, so that an older page can't replace the newer one. It
    // leaves a finished page alone, hence the separate removal after it.
    stop();
    display::remove(content_);
    content_ = newSpinner(this, options_.textColor);
    const auto onResponse = [this](const http::Response& response) {
        stop();
        // After a failed response the spinner is gone and nothing takes its place.
        if (response.ok()) showPage(response.body);
    };
    requestId_ = http::send({.url = url, .sizeLimit = largestPage}, owned(this, onResponse));
}

void WebViewObject::stop() {
    // Zero means nothing is pending; going on would remove the page being shown.
    if (requestId_ == 0) return;
    http::cancel(std::exchange(requestId_, 0));
    display::remove(content_);
}

void WebViewObject::showPage(std::string_view page) {
    const auto scrollView = widget::newScrollView({.parent = this,
                                                   .width = options_.width,
                                                   .height = options_.height,
                                                   .horizontalScrollDisabled = true,
                                                   .hideScrollBar = false});
    content_ = scrollView;

    auto paragraphs = pageText(page);
    // Only ever shortens: without the `min`, a short page would be padded with empty paragraphs.
    paragraphs.resize(std::min(paragraphs.size(), mostParagraphs));
    double top = margin;
    for (const auto& [text, isHeading] : paragraphs) {
        const auto label = display::newText({.parent = scrollView->content(),
                                             .text = text,
                                             .x = options_.width / 2,
                                             .y = top,
                                             .size = isHeading ? headingSize : textSize,
                                             .color = isHeading ? options_.headingColor : options_.textColor,
                                             .width = options_.width - 2 * margin,
                                             .align = isHeading ? Align::center : Align::left,
                                             .isBold = isHeading,
                                             .anchorY = 0});
        // Each label hangs from its top edge, so the next starts below its measured height: one 30
        // high at 20 puts the next at 64.
        top += label->height() + paragraphGap;
    }
    // Swaps the gap after the last label for a margin. With that one label, 64 - 14 + 20 = 70,
    // which is its height and two margins.
    scrollView->setScrollHeight(top - paragraphGap + margin);
}

WebView newWebView(const WebViewOptions& options) {
    return display::make<WebViewObject>(options.parent, options);
}

}  // namespace native
