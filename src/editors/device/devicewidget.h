#pragma once

#include "editors/device/livedisplay.h"
#include "editors/pages/standardpages.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class DeviceEditor;
class QAbstractButton;
class QLabel;
class QStackedWidget;
class QTabWidget;

// One immediate command of a page: a question, then the write of one tag
// without the access test (DeviceEditor::forceWriteTag).
struct DeviceCommand {
    QString tag;
    QVariant value;
    QString question;          // asked in a warning box titled "fieldtune"; empty: no question
    bool yesIsDefault = false; // otherwise Cancel is the default button
    bool modifiedMark = false; // the tag's "modified" mark after the write
};

// A mark ("+" or "-") that tells whether the instrument lets one settings
// group be written over the interface.
struct AccessMark {
    QLabel *label = nullptr;
    QString group; // the group's name in the "access" tag's value table
};

// Base of every page that shows a device: the composite page of a model (and
// the default page) and the pages it hosts (network settings, start/stop,
// comment, traffic log, register map, measurement, archive). The device
// editor talks to its model page through the virtual operations below; the
// base forwards each to every child page. A page reaches its device only
// through `editor`.
class DeviceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceWidget(DeviceEditor *editor);
    ~DeviceWidget() override;

    virtual void initWidget();
    virtual void showTagsInFields();
    virtual void showDeviceState();
    virtual void showDeviceChannels(const QString &tag, QVariant value);
    virtual int setChildWidgetInTab(QWidget *page, QTabWidget *tabWidget, const QString &key);
    virtual bool validateInput();
    virtual void disconnectWidget();

    void removeChildWidgetFromTab(const QString &key);
    // The first child page entered under the key, null when none.
    DeviceWidget *childPage(const QString &key) const;
    QList<DeviceWidget *> childPageList() const { return childPages.keys(); }
    DeviceEditor *deviceEditor() const { return editor; }

signals:
    void connecting();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // After a language change has re-translated the page and everything in
    // it: shows again what the page showed of the device, since the forms'
    // retranslation blanks or resets every text that the code had set. A
    // composite page shows the device state again (showDeviceState() with
    // stored values, nothing handed down: the child pages do their own);
    // a page without children shows nothing by default.
    virtual void showStateAgain();
    // A model page's changeEvent: on a language change only, the form's
    // texts again, then this base's handling (the child pages' tab titles);
    // other events go no further.
    void retranslatePage(QEvent *event, const std::function<void()> &retranslateForm);

    // ---- shared page helpers ---------------------------------------------------------
    // Creates the listed standard pages in order and enters them under their
    // keys: the start/stop and comment pages into their stacked widgets, the
    // others as tabs of frame.tabs. The page's own connecting() and that of
    // every child page reach the "Net" page, which checks the device.
    // Returns the pages made (pages not built yet are absent).
    QList<DeviceWidget *> addStandardPages(const PageFrame &frame, const QList<StandardPage> &pages);
    // Enters a page without a tab: added to the stacked widget and made current.
    void enterChildPage(DeviceWidget *page, QStackedWidget *stack, const QString &key);

    // Asks for a device check (connecting()) when the device is not checked;
    // true when it is checked afterwards.
    bool ensureDeviceChecked();
    // The Refresh button of a device page: the check when needed, the
    // channels, the state tags, the result paragraph, then showDeviceState().
    // A Refresh while some editor is busy is ignored (false).
    bool refreshDevice();
    // The same with the page's own reads of channels (one channel of
    // several, say) in place of all the device's channels.
    bool refreshDevice(const std::function<bool()> &readChannels);
    // The same, reading the listed tags (what the page shows besides the
    // channels) before the channels; a failed read of them fails the refresh too.
    bool refreshDeviceReading(const QStringList &tags);
    // The paragraph that ends a refresh.
    void showRefreshResult(bool ok);

    // What a live display of the tag shows: the instrument's last reading,
    // old or current, or none (see LiveReading).
    LiveReading liveReading(const QString &tag) const;
    // A command's question names the last reading of a measurement in the
    // format given (also when the refresh before it failed), or a dash when
    // none was taken.
    QString currentReadingText(const QString &tag, const std::function<QString(double)> &format) const;
    // Forgets the tags' readings and values (a mode change makes them
    // meaningless: the tags hold none), and lets this page show none,
    // without handing anything to the child pages: a value nobody measured
    // never reaches a measurement table, plot or file.
    void clearChannelValues(const QStringList &tags);

    // Buttons that start device operations (Refresh, commands): disabled while
    // any editor is busy, otherwise enabled when the condition (if any) holds.
    void addCommandButton(QAbstractButton *button, std::function<bool()> condition = {});
    // Command buttons that also wait for a checked device.
    void addCheckedCommandButtons(const QList<QAbstractButton *> &buttons);
    void updateCommandButtons();
    // No device operation runs anywhere, so a command may start.
    bool canRunCommand() const;
    // Asks, then writes the command's value, the user's, to its tag
    // (DeviceEditor::forceWriteUserValue). A missing tag, or a command with
    // no value (taken from a blank field, DeviceEditor::shownValue), is
    // reported in the status line without a question; nothing runs while an
    // editor is busy. True when the write went through.
    bool runCommand(const DeviceCommand &command);
    // Sets (on) or clears the bits of mask in the tag's word on the
    // instrument. The word is read first, in the same busy scope, so no
    // other bit changes; nothing is sent when that read fails, or when
    // `accept` (if given) refuses the word to send. The tag keeps the
    // "modified" mark after the write. True when the word was written.
    bool runBitCommand(const QString &tag, int mask, bool on, const std::function<bool(int word)> &accept = {});

    // Brings the device's access table up to date from its "access" tag and
    // sets each mark to `on` when the group may be written, else `off`.
    void showAccessMarks(const QList<AccessMark> &marks, const QString &on = QStringLiteral("+"),
                         const QString &off = QStringLiteral("-"));

    QTabWidget *tabs = nullptr;
    DeviceEditor *editor;
    QMap<DeviceWidget *, QString> childPages;

private:
    struct CommandButton {
        QPointer<QAbstractButton> button;
        std::function<bool()> condition;
    };
    // The outermost page keeps every display in it in step with the reads
    // of the editor's device (the pages it hosts lie inside it).
    void followReadings();

    QList<CommandButton> m_commandButtons;
    LiveReadingWatch *m_readingWatch = nullptr;
    bool m_clearingChannels = false;
    bool m_showingStateAgain = false; // nothing reaches the child pages meanwhile
};
