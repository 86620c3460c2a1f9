#pragma once

#include <functional>
#include <optional>
#include <string>

/// The phone's services, in their desktop forms.
namespace device {

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };
enum class StatusBar { hidden, light, dark };

/// What the program takes itself to be running on.
struct Info {
    std::string platformName = "Android";  // also "iPhone OS", "Win" and "Mac OS X"
    std::string platformVersion = "1.0";
    std::string model = "Desktop";
    std::string locale = "zh-CN";
    bool isSimulator = false;
    Orientation orientation = Orientation::portrait;
    std::optional<std::string> advertisingId{};  // absent while tracking is off
};

const Info& info();
void setInfo(Info info);

const std::string& platformName();
void setPlatformName(std::string name);

/// 32 hexadecimal digits, random for each installation and kept in the documents folder.
std::string id();

/// The key store: this installation's key for crypto::seal, made on first use in a file that only its owner can read.
/// Nothing when it cannot be kept, or when the file holds no key of the right size: that file is left as it is.
std::optional<std::string> storedKey();

/// Shows an http or https address in the browser; false for any other.
bool openUrl(const std::string& url);

/// The opener takes the browser's place; an empty one brings the browser back.
void setUrlOpener(std::function<void(const std::string& url)> opener);

std::string pasteboard();
void setPasteboard(const std::string& text);

/// Whether the screen may dim and lock.
void setIdleTimer(bool enabled);

/// A phone shows or hides its status bar; a window has none, so this does nothing on the desktop.
void setStatusBar(StatusBar style);

}  // namespace device
