#pragma once

// An archive page as a model page embeds it (with the network page that
// checks the device), and the simulated instrument's block archive bank
// and 64 KiB ring filled the way the tests state them.

#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "support/modbussimulator.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace testsupport {

// The composite page: "Net" and one archive page in a tab widget.
class ArchivePageWidget : public DeviceWidget
{
public:
    ArchivePageWidget(DeviceEditor *editor, StandardPage archive) : DeviceWidget(editor)
    {
        auto *layout = new QVBoxLayout(this);
        auto *tabWidget = new QTabWidget(this);
        tabWidget->setObjectName(QStringLiteral("tabMainWidget"));
        layout->addWidget(tabWidget);
        PageFrame frame;
        frame.tabs = tabWidget;
        addStandardPages(frame, {StandardPage::Net, archive});
    }
};

// A model editor around that page.
template<StandardPage Archive>
class ArchivePageEditor : public DeviceEditor
{
public:
    explicit ArchivePageEditor(QWidget *parent = nullptr) : DeviceEditor(parent), m_page(new ArchivePageWidget(this, Archive))
    {
        setDeviceWidget(m_page);
    }
    void showTagsInFields() override { fillModelPage(m_page); }
    void showDeviceState() override { showModelPageState(m_page, QString()); }
    void showDeviceChannels(const QString &tag, QVariant value) override { m_page->showDeviceChannels(tag, value); }
    void initWidget() override { initModelPage(m_page); }
    bool validateInput() override { return m_page->validateInput(); }
    void disconnectEditor() override { disconnectModelPage(m_page); }

private:
    ArchivePageWidget *m_page;
};

using BlockArchiveEditor = ArchivePageEditor<StandardPage::Archive>;
using RingArchiveEditor = ArchivePageEditor<StandardPage::Archive64K>;

// The block archive of the tests: records of 16 bytes (two values) and the
// usual interval archives, 86400 records for the 1 s archive.
struct BlockArchiveBank {
    static constexpr int RecordSize = 16;
    static QVector<quint32> sizes() { return {86400, 17280, 8640, 2880, 1440, 288, 144, 48, 24, 8, 4, 2, 1}; }
    static QByteArray structure() { return ModbusSimulator::archiveStructure(RecordSize, sizes()); }
    // Byte address of a slot of an archive.
    static quint32 address(int archive, quint32 slot)
    {
        quint32 offset = 0;
        for (int i = 0; i < archive; ++i)
            offset += sizes().at(i) * RecordSize;
        return offset + slot * RecordSize;
    }
    // `count` records of the 1 s archive from `first` seconds of `year` on,
    // their values given by `values`.
    static void fillSeconds(ModbusSimulator &sim, quint32 year, quint32 first, int count,
                            const std::function<QVector<float>(int)> &values)
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += ModbusSimulator::archiveRecord(year, first + quint32(i), values(i), RecordSize);
        sim.setArchiveBytes(address(0, first), bytes);
    }
};

// A handler for ModalAnswerer::queueDialog(): the file dialog chooses `path`
// (an empty path cancels it); `proposed` gets what the dialog proposed.
inline std::function<void(QDialog *)> chooseFile(const QString &path, QString *proposed = nullptr)
{
    return [path, proposed](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (proposed && files && !files->selectedFiles().isEmpty())
            *proposed = files->selectedFiles().first();
        if (!files || path.isEmpty()) {
            dialog->reject();
            return;
        }
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(path);
        dialog->accept();
    };
}

// The non-empty lines of a text file.
inline QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
