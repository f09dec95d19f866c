// The recent-file list: at most six calculation files, newest first, stored
// in the settings' section "Recent Files" as "MRU1" to "MRU6".
#pragma once

#include <QString>
#include <QStringList>

namespace sedrano {

class TSettings;

class TMRUList {
  public:
    static constexpr int Capacity = 6;

    const QStringList& Items() const { return items_; }
    int Count() const { return int(items_.size()); }

    // Makes `fileName` the newest entry: an entry for the same file moves to
    // the top, and the oldest entries beyond six drop out. An empty name
    // changes nothing.
    void Add(const QString& fileName);
    void Clear() { items_.clear(); }

    // Loads "MRU1" to "MRU6", keeping the non-empty ones in number order.
    void Load(const TSettings& settings);
    // Writes entry n as "MRUn" and deletes the values for the higher numbers
    // up to six.
    void Save(TSettings& settings) const;

  private:
    QStringList items_;
};

}  // namespace sedrano
