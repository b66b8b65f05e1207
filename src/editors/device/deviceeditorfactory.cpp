/*
 * Maps a device template name to its editor. rowFor walks kModels in order, testing each row by
 * equality or by substring, and returns the first row that matches. editorClassName reports that
 * row's class name, and create builds the editor through the row's function pointer. Both fall
 * back to DefaultEditor when no row matches; create also falls back when the row has no create
 * function.
 */
#include "editors/device/deviceeditorfactory.h"

#include "editors/device/defaulteditor.h"
#include "models/bfj3333/bfj3333editor.h"
#include "models/bfj5r/bfj5reditor.h"
#include "models/bfj6y/bfj6yeditor.h"
#include "models/bfx3335/bfx3335editor.h"
#include "models/es2fr/es2freditor.h"
#include "models/ez2922/ez2922editor.h"
#include "models/hxn61/hxn61editor.h"
#include "models/nvt6310/nvt6310editor.h"
#include "models/nvt6322p/nvt6322Peditor.h"
#include "models/nvt6322pi/nvt6322PIeditor.h"
#include "models/nvt6330/nvt6330editor.h"
#include "models/ow2fr/ow2freditor.h"
#include "models/ql7201/ql7201editor.h"
#include "models/ql7210/ql7210editor.h"
#include "models/ql7222p/ql7222Peditor.h"
#include "models/ql7222p2/ql7222P2editor.h"
#include "models/ql7231v2/ql7231v2editor.h"
#include "models/sdw8401/sdw8401editor.h"
#include "models/sdw8402/sdw8402editor.h"
#include "models/sdw8412a/sdw8412Aeditor.h"
#include "models/sdw8412c/sdw8412Ceditor.h"
#include "models/yoh4/yoh4editor.h"

namespace {

using Create = DeviceEditor *(*)(QWidget *parent);

// One instance per editor type turns a constructor into a plain function that fits the Create
// pointer, so the table can stay a constant array.
template<class Editor>
DeviceEditor *make(QWidget *parent)
{
    return new Editor(parent);
}

struct ModelRow {
    bool exact;        // equals, else contains
    const char *literal;
    // Reported by editorClassName from the row alone, whether or not create is set.
    const char *editorClass;
    Create create;     // null until the model's page is built
};

// The order carries the tie-breaks: the first hit wins.
const ModelRow kModels[] = {
    {false, "BFJ-3333", "BFJ3333Editor", make<BFJ3333Editor>},
    {false, "BFX-3335", "BFX3335Editor", make<BFX3335Editor>},
    {false, "YOH-4", "YOH4Editor", make<YOH4Editor>},
    {false, "BFJ-5R", "BFJ5REditor", make<BFJ5REditor>},
    {false, "HXN-6", "HXN61Editor", make<HXN61Editor>},
    {false, "OW-2FR", "OW2FREditor", make<OW2FREditor>},
    {false, "ES-2FR", "ES2FREditor", make<ES2FREditor>},
    {false, "QL-7201", "QL7201Editor", make<QL7201Editor>},
    {true, "QL-7210", "QL7210Editor", make<QL7210Editor>},
    {true, "QL-7231", "QL7210Editor", make<QL7210Editor>},
    {false, "QL-7210v2", "QL7231V2Editor", make<QL7231V2Editor>},
    {false, "QL-7231v2", "QL7231V2Editor", make<QL7231V2Editor>},
    {false, "QL-7222Pv2", "QL7222P2Editor", make<QL7222P2Editor>},
    {true, "QL-7222P", "QL7222PEditor", make<QL7222PEditor>},
    {false, "NVT-6310", "NVT6310Editor", make<NVT6310Editor>},
    {false, "NVT-6330", "NVT6330Editor", make<NVT6330Editor>},
    {false, "NVT-6322PI", "NVT6322PIEditor", make<NVT6322PIEditor>},
    {false, "NVT-6322P", "NVT6322PEditor", make<NVT6322PEditor>},
    {false, "SDW-8412A", "SDW8412AEditor", make<SDW8412AEditor>},
    {false, "SDW-8412C", "SDW8412CEditor", make<SDW8412CEditor>},
    {false, "SDW-8401", "SDW8401Editor", make<SDW8401Editor>},
    {false, "SDW-8402", "SDW8402Editor", make<SDW8402Editor>},
    {false, "EZ-2922", "EZ2922Editor", make<EZ2922Editor>},
    {false, "BFJ6Y", "BFJ6YEditor", make<BFJ6YEditor>},
};

const ModelRow *rowFor(const QString &templateName)
{
    for (const ModelRow &row : kModels) {
        const QString literal = QString::fromLatin1(row.literal);
        // The test is case-sensitive. Order matters: "NVT-6322PI-x" contains "NVT-6322P" too, so
        // the PI row must come first. "QL-7210v2" fails the exact "QL-7210" row and falls through
        // to the "QL-7210v2" row, which selects QL7231V2Editor.
        if (row.exact ? templateName == literal : templateName.contains(literal))
            return &row;
    }
    // No row matched; both public functions turn this into the default editor.
    return nullptr;
}

} // namespace

QString DeviceEditorFactory::editorClassName(const QString &templateName)
{
    const ModelRow *row = rowFor(templateName);
    return QString::fromLatin1(row ? row->editorClass : "DefaultEditor");
}

DeviceEditor *DeviceEditorFactory::create(const QString &templateName, QWidget *parent)
{
    const ModelRow *row = rowFor(templateName);
    // A matched row without a create function is handled like an unmatched name.
    if (row && row->create)
        return row->create(parent);
    return new DefaultEditor(parent);
}
