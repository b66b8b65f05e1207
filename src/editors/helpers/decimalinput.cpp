#include "editors/helpers/decimalinput.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QValidator>

namespace {

// The spin box's own validation (QAbstractSpinBox's line edit validator does
// the same: special value text, prefix and suffix, then the box), with the
// separators of the number part read as the box's decimal point.
class DecimalPointValidator : public QValidator
{
public:
    explicit DecimalPointValidator(QDoubleSpinBox *box)
        : QValidator(box)
        , m_box(box)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        if (!m_box)
            return Invalid;
        const QString special = m_box->specialValueText();
        if (!special.isEmpty() && input == special)
            return Acceptable;
        normalise(input);
        const QString prefix = m_box->prefix();
        const QString suffix = m_box->suffix();
        if (!prefix.isEmpty() && !input.startsWith(prefix)) {
            input.prepend(prefix);
            pos += int(prefix.size());
        }
        if (!suffix.isEmpty() && !input.endsWith(suffix))
            input.append(suffix);
        return m_box->validate(input, pos);
    }

    void fixup(QString &input) const override
    {
        if (!m_box)
            return;
        normalise(input);
        m_box->fixup(input);
    }

private:
    // Only the number between prefix and suffix: a unit may hold a full stop.
    // Group separators the box shows stay what they are.
    void normalise(QString &input) const
    {
        const QLocale locale = m_box->locale();
        const QString point = locale.decimalPoint();
        const QString group = m_box->isGroupSeparatorShown() ? locale.groupSeparator() : QString();
        const QString prefix = m_box->prefix();
        const QString suffix = m_box->suffix();
        const qsizetype from = input.startsWith(prefix) ? prefix.size() : 0;
        qsizetype to = input.size();
        if (!suffix.isEmpty() && input.endsWith(suffix) && to - suffix.size() >= from)
            to -= suffix.size();
        for (qsizetype i = to - 1; i >= from; --i) {
            const QString c(input.at(i));
            if ((c == QLatin1String(".") || c == QLatin1String(",")) && c != point && c != group)
                input.replace(i, 1, point);
        }
    }

    QPointer<QDoubleSpinBox> m_box;
};

// Watches the application's polish events for new double spin boxes.
class PolishWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QDoubleSpinBox *>(watched))
                DecimalInput::acceptBothSeparators(box);
        }
        return false;
    }
};

} // namespace

namespace DecimalInput {

void acceptBothSeparators(QDoubleSpinBox *box)
{
    QLineEdit *edit = box ? box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!edit || dynamic_cast<const DecimalPointValidator *>(edit->validator()))
        return;
    edit->setValidator(new DecimalPointValidator(box));
}

void install()
{
    static QPointer<PolishWatcher> watcher; // goes with its application
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher)
        return;
    watcher = new PolishWatcher(app);
    app->installEventFilter(watcher);
}

} // namespace DecimalInput
