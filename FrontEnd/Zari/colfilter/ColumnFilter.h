// The column filter shared by the monitor, position summary and options risk windows: conditions
// per column key, the filter file (UTF-16LE, CR LF) and the heading, save and edit commands.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/colfilter/FilterOwner.h"

namespace tvl::monitor {

class CColumnFilter {
public:
    explicit CColumnFilter(IFilterOwner& owner, std::size_t buckets) : owner_(owner), conditions_(buckets) {}
    virtual ~CColumnFilter() = default;
    CColumnFilter(const CColumnFilter&) = delete;
    CColumnFilter& operator=(const CColumnFilter&) = delete;

    bool Modified = false;
    const std::string& FileName() const { return fileName_; }
    const std::string& LastFileName() const { return lastFileName_; }
    // The file the window used last (its settings keep it), which Toggle loads again.
    void SetLastFileName(const std::string& path) { lastFileName_ = path; }
    const tvl::cache::OrderedMap<int, std::unique_ptr<CFilterItem>>& Conditions() const { return conditions_; }
    CFilterItem* Find(int key);

    // False (nothing changed) when the file cannot be read.
    bool Load(const std::string& path);
    bool WriteFile(const std::string& path);
    bool Save();
    bool SaveAs();
    void Open();
    bool AskSave(bool allowCancel, bool ask);
    void Clear();
    void Toggle();
    void EditColumn();
    void EditSymbols(int item);
    void RemoveColumn();
    void ResetHeaders();
    void ShowConditions();
    void RemoveAll() { conditions_.clear(); }

    // What the dialogs offer for a key.
    virtual int GetColumnType(int key) const = 0;
    virtual int GetListKind(int key) const = 0;
    virtual bool IsSymbolColumn(int key) const = 0;

protected:
    // The heading item of a key and the key of a heading item (-1 for none).
    virtual int ItemForKey(int key) const = 0;
    virtual int KeyForItem(int item) const = 0;
    // The variant's points of difference.
    virtual bool UsesMarker() const { return true; }
    virtual bool IsMonitor() const { return false; }
    virtual int GetTwin(int) const { return -1; }
    // A file naming one column twice: the first condition holds (else the last replaces it).
    virtual bool FirstConditionWins() const { return false; }
    // Stores a new condition (the monitor mirrors it on the twin column).
    virtual void StoreNew(int key, std::unique_ptr<CFilterItem> item);
    virtual void StoreEdited(int key, const CFilterItem& item);
    virtual void Remove(int key);

    void RewriteHeading(int key);
    IFilterOwner& owner_;
    tvl::cache::OrderedMap<int, std::unique_ptr<CFilterItem>> conditions_;

private:
    bool ParseFile(const std::vector<std::string>& lines);
    void SetFile(const std::string& path);
    void Edit(int item, bool symbols);
    std::string fileName_;
    std::string lastFileName_;
};

// The file's name without its folder.
std::string FileTitle(const std::string& path);
// Reads "~key,type,op,int,number,text,date,time"; the count of fields read (0 when the key is not).
int ParseConditionLine(const std::string& line, int& key, CFilterItem& item);

} // namespace tvl::monitor
