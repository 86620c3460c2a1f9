#include "core/updater/updateStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "core/buildSettings.h"
#include "core/nativeBridge.h"
#include "core/updater/patchCache.h"
#include "core/updater/patchCodec.h"
#include "platform/http.h"
#include "platform/timer.h"

namespace updateStep {
namespace {

constexpr int maxListFailures = 3;
constexpr int maxDownloadAttempts = 3;
constexpr Millis downloadRetryDelay = 4s;

std::string addressOf(const std::string& file) {
    const auto& settings = buildSettings();
    const auto& server = settings.BUILDVER ? settings.updateServer : settings.testUpdateServer;
    return fmt::format("{}patcher/{}/{}", server, settings.UPDATERVERSION, file);
}

/// Kept alive by whichever transfer, timer or prompt it is waiting for.
class Run : public std::enable_shared_from_this<Run> {
public:
    explicit Run(Host host) : host_(std::move(host)) {}

    void fetchList() {
        const http::Headers headers{{"Content-Type", "application/x-www-form-urlencoded"},
                                    {"Accept-Language", "zh-CN"}};
        http::send({.url = addressOf("patchList.json"), .headers = headers},
                   [self = shared_from_this()](const http::Response& response) { self->receiveList(response); });
    }

private:
    void receiveList(const http::Response& response) {
        if (response.isError) return failList("无法连接到服务器", "请重新连接");
        const auto list = patchCache::parseList(response.body);
        if (!list) return failList("获取更新数据失败", "请重新获取");
        if (std::ranges::count(list->banRetails, nativeBridge::getRetailId()) > 0) return host_.onFinished();

        const double installed = patchCache::loadLevel();
        if (installed > list->version) patchCache::deleteFiles();
        if (installed > list->version || installed < list->minVersion) return host_.onFinished();

        version_ = list->version;
        patches_ = {};
        missing_.clear();
        for (const auto& entry : list->res) {
            if (!patchCache::applyIfIntact(entry, patches_)) missing_.push_back(entry);
        }
        download(0);
    }

    void failList(const std::string& problem, const std::string& advice) {
        if (++listFailures_ >= maxListFailures) return host_.onFinished();
        offerRestart(problem, advice);
    }

    void offerRestart(const std::string& problem, const std::string& advice) {
        host_.prompt(problem, advice, [self = shared_from_this()] { self->fetchList(); });
    }

    void download(std::size_t index) {
        if (index >= missing_.size()) return finish();
        const auto& name = missing_[index].name;
        if (++attempts_[name] > maxDownloadAttempts) {
            attempts_[name] = 0;
            return offerRestart("下载更新文件失败", "请重新下载");
        }

        host_.setStatus(fmt::format("正在获取第{}个文件", index + 1));
        const auto self = shared_from_this();
        http::send({.url = addressOf(name),
                    .saveTo = patchCodec::cachePath(name),
                    .onProgress = [self](http::Progress progress) { self->showProgress(progress); }},
                   [self, index](const http::Response& response) { self->receiveFile(index, response); });
    }

    void showProgress(http::Progress progress) const {
        constexpr int kilobyte = 1024;
        if (progress.expected <= 0) return;
        host_.setStatus(fmt::format("{}KB / {}KB", progress.received / kilobyte, progress.expected / kilobyte));
    }

    void receiveFile(std::size_t index, const http::Response& response) {
        if (response.isError || !response.saved) {
            timer::after(noOwner, downloadRetryDelay, [self = shared_from_this(), index] { self->download(index); });
        } else {
            download(patchCache::applyIfIntact(missing_[index], patches_) ? index + 1 : index);
        }
    }

    void finish() {
        host_.setStatus("更新完成。");
        loaderMod::setPatchFiles(std::move(patches_));
        patchCache::saveLevel(version_);
        loaderMod::tryPatches(host_.onFinished);
    }

    Host host_;
    int listFailures_ = 0;
    std::map<std::string, int> attempts_;
    double version_ = 0;
    std::vector<patchCache::Entry> missing_;
    PatchSet patches_;
};

}  // namespace

void start(Host host) {
    std::make_shared<Run>(std::move(host))->fetchList();
}

}  // namespace updateStep
