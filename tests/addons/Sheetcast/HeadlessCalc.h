// A headless Calc for the live tests: started listening on a private pipe with a profile of its own
// in the test's folder, a workbook the test wrote loaded into it, cells set through the bridge as a
// trader would type them, and the office ended abruptly as a crash or a kill would end it.
#pragma once
#include <QProcess>

#include <filesystem>
#include <memory>
#include <string>

namespace tvltest {

// A workbook of one sheet named sheet; each row a list of cells, a cell that parses as a number
// written as one ("" for an empty cell). Flat ODF, which Calc opens like any workbook.
std::string FlatWorkbook(const std::string& sheet, const std::vector<std::vector<std::string>>& rows);

class HeadlessCalc {
public:
    HeadlessCalc(std::filesystem::path folder, std::string pipe);
    ~HeadlessCalc();

    // Starts the office and waits until its pipe answers.
    bool Start(std::string* why);
    // Loads the workbook file (hidden) and keeps it as the one the cells are set in.
    bool Open(const std::filesystem::path& file, std::string* why);
    // Sets a cell of the sheet ("C2") to a number, a text or a formula ("=NA()").
    bool SetNumber(const std::string& sheet, const std::string& cell, double v);
    bool SetText(const std::string& sheet, const std::string& cell, const std::string& text);
    bool SetFormula(const std::string& sheet, const std::string& cell, const std::string& formula);
    // Ends the office at once (SIGKILL) and waits for it.
    void Kill();
    // Stops the office where it stands (SIGSTOP), holding its pipe without answering, and lets it
    // go on (SIGCONT). No cell may be set while it is stopped.
    bool Pause();
    bool Resume();
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    const std::string& Pipe() const { return pipe_; }

private:
    struct Link;
    std::filesystem::path folder_;
    std::string pipe_;
    QProcess process_;
    std::unique_ptr<Link> link_;
};

// Whether this machine has the office the tests drive (its program and the bridge's runtime).
bool HeadlessCalcInstalled();

} // namespace tvltest
