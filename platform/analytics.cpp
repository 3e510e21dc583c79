/*
 * Writes each report as a line of JSON to a log in the data folder. Report and ReportRevenue drop
 * what comes before Activate instead of keeping it for later, while LogEvent and SetUserProperty
 * write at any time. The flag lasts for one run, and Activate ignores its argument.
 */
#include "platform/analytics.h"

#include "engine/base/time.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

using engine::Node;

bool activated = false;

// A line that cannot be written is simply lost: nothing in the game depends on it.
void Append(const char* kind, const std::string& name, Node parameters) {
    const std::filesystem::path file = Analytics::File();
    std::error_code error;
    // A missing file gives an error here, so the renaming is skipped. The size is checked before
    // the write, so a file just under the limit still takes one more line. Renaming replaces the
    // older log; if it fails, the line is dropped and the file stops growing.
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= Analytics::kFileLimit) {
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"), error);
        if (error) return;
    }
    Node line;
    line.Set("time", Node::Integer(std::chrono::system_clock::to_time_t(engine::Time::Calendar())));
    line.Set("kind", Node::Text(kind));
    line.Set("name", Node::Text(name));
    if (!parameters.IsNull()) line.Set("parameters", std::move(parameters));
    engine::Files::Append(file, line.ToJson() + '\n');
}

}  // namespace

std::filesystem::path Analytics::File() {
    return engine::Folders::Data() / "analytics.jsonl";
}

void Analytics::Activate(const std::string&) {
    activated = true;
}

bool Analytics::IsActivated() {
    return activated;
}

void Analytics::Report(const std::string& name, Node parameters) {
    if (activated) Append("game", name, std::move(parameters));
}

void Analytics::ReportRevenue(const Revenue& revenue) {
    Node record;
    record.Set("amount", Node::Number(revenue.amount));
    record.Set("currency", Node::Text(revenue.currency));
    record.Set("network", Node::Text(revenue.network));
    record.Set("unitId", Node::Text(revenue.unitId));
    record.Set("unitName", Node::Text(revenue.unitName));
    record.Set("precision", Node::Text(revenue.precision));
    if (activated) Append("revenue", revenue.adType, std::move(record));
}

void Analytics::LogEvent(const std::string& name, Node parameters) {
    Append("core", name, std::move(parameters));
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The value is stored under "parameters" as bare text, not as an object.
    Append("property", name, Node::Text(value));
}

}  // namespace platform
