#pragma once

// Watches one folder (optionally with its sub-folders) through inotify in a worker thread and
// reports every burst of changes as one OnChange signal on the thread that owns the watcher.

#include <QObject>
#include <QString>

#include <memory>

namespace kavozr {

class TWatchThread;

class TDirectoryWatch : public QObject {
    Q_OBJECT

public:
    enum TNotifyFilter {
        nfFilename = 0x01,
        nfDirname = 0x02,
        nfAttrib = 0x04,
        nfSize = 0x08,
        nfLastWrite = 0x10,
        nfSecurity = 0x20,
    };
    using TNotifyFilters = int;

    explicit TDirectoryWatch(QObject* owner = nullptr);
    ~TDirectoryWatch() override;

    QString Directory() const { return fDirectory; }
    // Empty switches watching off. Otherwise a trailing "/" is added; a new folder must exist
    // (EMeldung "Invalid Directory: <folder>") and is handed to a running worker.
    void setDirectory(const QString& folder);

    TNotifyFilters NotifyFilters() const { return fNotifyFilters; }
    void setNotifyFilters(TNotifyFilters filters);

    bool WatchSubDirs() const { return fWatchSubDirs; }
    void setWatchSubDirs(bool subdirs);

    bool Active() const { return fActive; }
    // true: the folder must exist (EMeldung "Invalid Directory: <folder>"), then a worker starts.
    void setActive(bool active);

signals:
    void OnChange();

private:
    void neuStarten();

    std::unique_ptr<TWatchThread> fWatchThread;
    bool fWatchSubDirs = false;
    QString fDirectory = QStringLiteral("/");
    bool fActive = false;
    TNotifyFilters fNotifyFilters = nfFilename | nfDirname | nfLastWrite;
};

} // namespace kavozr
