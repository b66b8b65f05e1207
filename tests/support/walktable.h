#pragma once

// What the random walk needs to know of each model page beyond what it
// finds on the page itself (bound fields, combo boxes, displays): the
// page's command buttons, what each sends and the question it asks.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace testsupport::walk {

// A question a box may ask, told by its text in the language shown: the
// translation context and the source text of tr() ("%1" and the like stand
// for anything).
struct Question {
    const char *context = nullptr;
    const char *source = nullptr;
    bool isNull() const { return !source; }
    // The text as the installed translators give it now.
    QString text() const;
    // Whether a box's text asks this question (a question may be one part
    // of a longer text).
    bool isAskedBy(const QString &boxText) const;
};

// A command button of a page and what it may send.
struct Command {
    enum Kind {
        Constant,  // the command's own code: a fixed value, the user's act
        FromField, // the value of the field bound to its tag: the instrument's or the user's, or nothing
        Bit,       // the instrument's word with one bit set or cleared by the user's click
    };
    QString button;
    Kind kind = Constant;
    QString tag;
    QVariant value; // Constant
    int mask = 0;   // Bit
    Question question;
    QString measured; // a tag whose reading the question may show
};

// A page's commands, by the template names that open it, and the second
// combo boxes it binds to a tag that has a box already (box, tag).
struct PageTable {
    QString templateName;
    QList<Command> commands;
    QList<QPair<QString, QString>> twins;
};

// A label that shows a reading of a tag as a number: its value times
// `scale`, or hours, minutes and seconds ("01h02m03s").
struct ReadingLabel {
    const char *label;
    const char *tag;
    double scale = 1.0;
    bool duration = false;
};
// The labels of the model pages that show readings.
const QList<ReadingLabel> &readingLabels();

// Every built-in template the editor factory knows, in the catalogue's
// order, with its page's commands; the sample page has the empty name.
const QList<PageTable> &pageTables();

// The questions of the editors and the main window that the walk answers.
namespace questions {
Question writeAll();
Question writeChanges();
Question equalLimits();
Question registerMapWrite();
Question rollbackToDevice();
Question rollbackToFile();
Question saveConfiguration();
Question saveChanges();
Question notANumber();
} // namespace questions

} // namespace testsupport::walk
