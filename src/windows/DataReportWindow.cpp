/*
 * Writes the data report as one block of text and puts it into the window's text element. Refresh
 * gathers a new report, Compose turns it into localized lines, and the small helpers fill values
 * into the sentences. Start and ClearCachedImages both end in Refresh, so the page is rebuilt as a
 * whole and not patched.
 */
#include "windows/DataReportWindow.h"

#include <iterator>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "server/FileManager.h"

namespace TuvoCore {

namespace {
// Without a localization service the key itself is shown, so the page can still be composed.
std::string Sentence(const std::string& key) {
    const LocalizationManager* manager = LocalizationManager::instance().get();
    return manager ? manager->GetLocalizedSentence(key).sentence : key;
}

// The sentence of `key` with "{0}" and "{1}" replaced by the values in order.
std::string Filled(const std::string& key, std::initializer_list<std::string> values) {
    static const char* const kSlots[] = {"{0}", "{1}"};
    std::string text = Sentence(key);
    size_t slot = 0;
    for (const std::string& value : values) {
        // Values beyond the two known slots are ignored.
        if (slot >= std::size(kSlots)) break;
        const std::string_view mark = kSlots[slot++];
        // The search resumes after the inserted value, so a value that contains the mark itself
        // cannot loop forever. "{0} files, {1}" with "3" and "2 KB" becomes "3 files, 2 KB".
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// For something not stored, the slot takes the localized word for none in place of a size of zero
// bytes.
std::string KeptLine(const char* key, const DataReport::Kept& kept) {
    return Filled(key, {kept.exists ? DataReport::FormatBytes(kept.bytes) : Sentence("data_report_none")});
}
}  // namespace

void DataReportWindow::Start() { Refresh(); }

void DataReportWindow::ClearCachedImages() {
    // Deletion comes before the refresh so that the new report counts what is left.
    if (FileManager* cache = FileManager::instance().get()) cache->DeleteStoredImages();
    Refresh();
}

// The sent part comes first, closed by a note and a blank line, then the kept part. An empty
// request list gets its own sentence, so the heading never stands alone.
std::string DataReportWindow::Compose(const DataReport& report) {
    std::string page = Sentence("data_report_sent") + "\n";
    if (report.requests.empty()) page += Sentence("data_report_sent_none") + "\n";
    for (const Engine::WebRequestRecord& record : report.requests) page += DataReport::FormatRequest(record) + "\n";
    page += Sentence("data_report_sent_note") + "\n\n";
    page += Sentence("data_report_kept") + "\n";
    page += KeptLine("data_report_preferences", report.preferences) + "\n";
    page += Filled("data_report_images",
                   {std::to_string(report.cachedImages), DataReport::FormatBytes(report.cachedImagesBytes)}) +
            "\n";
    page += KeptLine("data_report_looks", report.looks) + "\n";
    page += Filled("data_report_pictures", {std::to_string(report.pictures)}) + "\n";
    return page;
}

void DataReportWindow::Refresh() {
    if (!text) return;
    const std::string page = Compose(DataReport::Gather());
    const LocalizationManager* manager = LocalizationManager::instance().get();
    // A localized text takes the page together with the current language's font type. Plain
    // assignment is the fallback when the component or the service is absent, and it leaves the
    // font as it is.
    auto* localized = text->gameObject()->GetComponent<LocalizedText>();
    if (localized && manager)
        localized->ChangeText(page, manager->currentLanguage.fontType);
    else
        text->text = page;
}

}  // namespace TuvoCore
