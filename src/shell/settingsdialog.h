#pragma once

#include "settings/appsettings.h"

#include <QDialog>
#include <QFont>

#include <memory>

namespace Ui {
class SettingsDialog;
}

// Modal editor of a copy of the application settings: the log levels, the
// font, the device comments in the tree and the style sheets at start-up.
// Values it does not show pass through unchanged; the caller takes
// settings() back after an accepted run.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    void setSettings(const AppSettings &settings);
    AppSettings settings() const;

    // Shows the edited font as "family size pt [bold] [italic]".
    void showFont();

public slots:
    void accept() override;
    void on_btnFont_clicked();
    void onFontSelected(const QFont &font);
    void on_chkApplyCss_stateChanged(int state);

private:
    std::unique_ptr<Ui::SettingsDialog> ui;
    AppSettings m_settings;
    QFont m_font;
    bool m_fontChanged = false;
};
