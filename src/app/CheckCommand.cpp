#include "app/CheckCommand.h"

#include <filesystem>

#include "check/CheckReport.h"
#include "check/DiscCheck.h"

int RunCheck(const std::string& shownDirectory, std::ostream& out) {
    // The data directory as the menu's window names it, so the loaders see the same paths.
    const std::string current = std::filesystem::current_path().string();
    const std::string dataDirectory = current.ends_with('/') ? current : current + '/';
    TCheckReport report(dataDirectory, shownDirectory);
    TDiscCheck(dataDirectory, report).Run();
    report.Print(out);
    return report.Status();
}
