/*
 * Fetches the texts of one language in a coroutine and hands the parsed table to a callback.
 * `GetInstruction` picks the source: the resources when the identifier is no web address,
 * otherwise the cache file, and failing that a download whose body is then cached. Every source
 * goes through `Parse`, which fills `result`. With an accepted format, a run calls back once,
 * whether it succeeded or not.
 */
#include "core/localization/loadable_lang_text.h"

#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/startup/path_info.h"
#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/net/web_request.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

using namespace engine;

namespace {

/// Bad downloads and full disks are nobody's bug: the game reports them and goes on.
void Report(const std::string& problem) {
    WEQDebugExtensions::Error(WEQDebug::Localization, "LoadableLangText" + problem);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult callback,
                                   Languages::Language lang)
    : LoadableObject(path.PathResource(lang, true, false)) {
    // A refused format leaves `format` at `none`, so `GetInstruction` ends at once and the
    // callback is not called.
    if (textFormat == TextFormat::none || textFormat == TextFormat::Obsolete) {
        Report(" are not supported text format " + EnumName(textFormat));
        return;
    }
    format = textFormat;
    targetLang = lang;
    onDone = std::move(callback);
}

float LoadableLangText::progress() const {
    return Repeat(Time::Now(), 1.f);
}

Routine LoadableLangText::GetInstruction() {
    if (format == TextFormat::none) co_return;
    if (!IsValidURL()) {
        if (!LoadFromResources()) onDone(nullptr, false, targetLang);
        co_return;
    }

    std::filesystem::path cachedPath;
    if (LoadFromCache(cachedPath)) co_return;
    const auto request = WebRequest::Get(identifier() + LocalizationManager::FileExtension(format));
    while (!request->IsDone()) co_await NextFrame();
    const bool parsed = request->Succeeded() && Parse(request->Body(), ": could not read " + request->Url());
    // The texts are delivered before the cache is written, so nobody waits for the disk. Only a
    // body that parsed is written, which keeps a broken download from being read again at the next
    // start.
    onDone(result, parsed, targetLang);

    co_await NextFrame();
    if (parsed && (cachedPath.empty() || !Files::Write(cachedPath, request->Body()))) {
        Report(": Write cache error: " + identifier());
    }
}

bool LoadableLangText::Parse(const std::string& content, const std::string& failure) {
    try {
        // Empty content and a null table give false without a report; an exception from the parser
        // is reported below and goes no further.
        return !content.empty() && LocalizationText::TryParse(content, format, result, EnumName(targetLang));
    } catch (const std::exception& error) {
        Report(failure + "\n" + error.what());
        return false;
    }
}

bool LoadableLangText::LoadFromResources() {
    const auto content = Resources::LoadText(identifier());
    if (!content || !Parse(*content, ": could not read resources " + identifier())) return false;
    onDone(result, true, targetLang);
    return true;
}

bool LoadableLangText::LoadFromCache(std::filesystem::path& cachedPath) {
    cachedPath = GetCachePath(identifier());
    if (!Files::Exists(cachedPath)) return false;
    const std::string failure = ": Read cache error: " + cachedPath.string();
    const auto content = Files::Read(cachedPath);
    if (!content) Report(failure);
    if (content && Parse(*content, failure)) {
        onDone(result, true, targetLang);
        return true;
    }
    // A file that cannot be read or parsed is removed, while `cachedPath` stays set, so that the
    // download can put a new one in its place.
    if (!Files::Delete(cachedPath)) Report(": Delete cache error: " + cachedPath.string());
    return false;
}

std::filesystem::path LoadableLangText::GetCachePath(const std::string& url) {
    // An address ending in `/menu` gives `menu`, then the game's version, then `.t`, so another
    // version looks for another file. Without a slash `rfind` returns npos, and npos + 1 wraps to
    // 0: the whole address is used.
    const std::string name = url.substr(url.rfind('/') + 1) + Application::version + ".t";
    if (!Files::IsPlainName(name)) return {};
    const std::filesystem::path folder = Folders::Cache().string() + cacheFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return folder / name;
    Report(": " + error.message());
    return {};
}
