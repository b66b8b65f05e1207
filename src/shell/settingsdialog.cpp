/*
 * Edits a copy of the application settings in a modal dialog. setSettings stores the copy and
 * loads the check boxes and the font label. accept writes the boxes and the chosen font back into
 * the copy before closing, and settings() hands the copy out. The font button runs a font dialog
 * whose result is kept only when the user really picked a different font. The style-sheet box
 * disables the font button while it is checked.
 */
#include "shell/settingsdialog.h"
#include "ui_settingsdialog.h"

#include "core/debugqt.h"

#include <QFontDialog>
#include <QMessageBox>

namespace {
// The tags stored in log_flags, one for each log level whose box is ticked.
const QString kErr = QStringLiteral("ERR");
const QString kWarn = QStringLiteral("WARN");
const QString kInfo = QStringLiteral("INFO");
}

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
{
    ui->setupUi(this);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setSettings(const AppSettings &settings)
{
    // The whole copy is kept, so fields without a control come back unchanged from settings().
    m_settings = settings;
    ui->b_dbg_err->setChecked(settings.log_flags.contains(kErr));
    ui->b_dbg_warn->setChecked(settings.log_flags.contains(kWarn));
    ui->b_dbg_info->setChecked(settings.log_flags.contains(kInfo));
    ui->chkAddComments->setChecked(settings.insert_comments);
    ui->chkApplyCss->setChecked(settings.apply_css);
    // The style sheet decides the fonts while it is applied.
    ui->btnFont->setEnabled(!settings.apply_css);
    m_font = settings.font;
    showFont();
}

AppSettings SettingsDialog::settings() const
{
    return m_settings;
}

void SettingsDialog::showFont()
{
    // Any weight above Normal counts as bold. For example, a bold, upright 10-point Arial gives
    // "Arial 10pt bold " with a trailing blank where italic is off.
    const bool bold = m_font.weight() > QFont::Normal;
    const bool italic = m_font.style() != QFont::StyleNormal;
    ui->lbFont->setText(QStringLiteral("%1 %2pt %3 %4")
                            .arg(m_font.family())
                            .arg(m_font.pointSize())
                            .arg(bold ? tr("bold") : QString(), italic ? tr("italic") : QString()));
}

void SettingsDialog::accept()
{
    // Rebuilt from the boxes, so the levels always come out in ERR, WARN, INFO order and an
    // unticked level is dropped.
    QStringList flags;
    if (ui->b_dbg_err->isChecked())
        flags << kErr;
    if (ui->b_dbg_warn->isChecked())
        flags << kWarn;
    if (ui->b_dbg_info->isChecked())
        flags << kInfo;
    m_settings.log_flags = flags;
    m_settings.insert_comments = ui->chkAddComments->isChecked();
    // The restart warning appears only when the style-sheet choice actually differs from the
    // stored one.
    if (ui->chkApplyCss->isChecked() != m_settings.apply_css) {
        QMessageBox::warning(this, QStringLiteral("fieldtune"),
                             tr("Changes w'll take effect after the program is restarted."),
                             QMessageBox::Ok);
        m_settings.apply_css = ui->chkApplyCss->isChecked();
    }
    m_settings.font = m_font;
    QDialog::accept();
}

void SettingsDialog::on_btnFont_clicked()
{
    QFontDialog dialog(this);
    dialog.setCurrentFont(m_font);
    // The dialog shows its own match of our font (another family when ours
    // is not installed, or another style) and signals a change on Ok even
    // when nothing was picked. Only a font that differs from what it first
    // showed is the user's choice.
    const QFont shown = dialog.currentFont();
    // Reset before every run, so a change signal from an earlier font dialog does not count.
    m_fontChanged = false;
    connect(&dialog, &QFontDialog::currentFontChanged, this, &SettingsDialog::onFontSelected);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_fontChanged && dialog.currentFont() != shown)
        m_font = dialog.currentFont();
    showFont();
}

void SettingsDialog::onFontSelected(const QFont &font)
{
    LOG_INFO << font.toString();
    m_fontChanged = true;
}

void SettingsDialog::on_chkApplyCss_stateChanged(int state)
{
    // Mirrors setSettings: the font button stays disabled while style sheets are checked.
    ui->btnFont->setEnabled(state != Qt::Checked);
}
