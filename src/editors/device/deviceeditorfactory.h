#pragma once

#include <QString>

class DeviceEditor;
class QWidget;

// Chooses a device's editor by its template name: the rows of the model
// table are tried in order (a case-sensitive "contains" or "equals" test)
// and the first hit wins; a name that matches none gets the default editor.
class DeviceEditorFactory
{
public:
    // The class name of the editor the name selects ("QL7201Editor", ...,
    // "DefaultEditor"), also for models whose page is not built yet.
    static QString editorClassName(const QString &templateName);
    // A new editor with the given Qt parent; a model whose page is not built
    // yet gets the default editor.
    static DeviceEditor *create(const QString &templateName, QWidget *parent);
};
