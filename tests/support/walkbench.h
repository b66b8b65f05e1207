#pragma once

// Where the random walk walks: the simulated instrument at the walk's
// address on a TCP or RTU port, a device of one model and its page, and the
// program around the page. A built-in template's page is walked in the
// program's main window (its tree, Save, Open, Copy, Paste and language
// switch are the window's own); the sample page, which the editor factory
// does not know, is walked on its own, its configuration acts done as the
// window does them.

#include "support/modalanswerer.h"
#include "support/modbussimulator.h"
#include "support/pagefixture.h"

#include <QString>

#include <functional>
#include <memory>

class Device;
class DeviceEditor;

namespace testsupport::walk {

class WalkBench
{
public:
    // The address of the walked instrument, unlike every template's.
    static constexpr int Address = 17;
    // Long enough for an answer on a busy machine; a silent instrument costs it once per click.
    static constexpr int ResponseTimeoutMs = PageFixture::ResponseTimeoutMs;

    virtual ~WalkBench() = default;

    virtual bool isValid() const = 0;
    virtual bool isTcp() const = 0;
    virtual ModbusSimulator &instrument() = 0;
    virtual ModalAnswerer &boxes() = 0;
    // The walked device and its editor as shown now (both change with Open).
    virtual Device *device() const = 0;
    virtual DeviceEditor *editor() const = 0;

    // The instrument's link goes (the line vanishes, the server closes) and comes back.
    virtual void dropLink() = 0;
    virtual bool restoreLink() = 0;

    // The configuration acts of the program around the page; false when
    // the act was not offered (disabled, nothing to paste).
    virtual bool copy() = 0;
    virtual bool paste() = 0;
    // Save writes the configuration; canOpen() tells whether the bench can
    // open it again, open() does (the device and editor are new then).
    virtual bool save() = 0;
    virtual bool canOpen() const = 0;
    virtual bool open() = 0;
    // The program's language: Russian or English.
    virtual void switchLanguage(bool russian) = 0;
};

// The device as the configuration file holds it before the walk starts,
// set on the device made from the template (its address is the walk's).
using FilePreparation = std::function<void(Device *)>;

// A built-in template's device on one port in the main window, its page
// opened by selecting it in the tree.
std::unique_ptr<WalkBench> makeWindowBench(const QString &templateName, PageFixture::Transport transport,
                                           const FilePreparation &prepare);
// The sample page with its shared register, on its own, on a TCP port.
std::unique_ptr<WalkBench> makeSampleBench(const FilePreparation &prepare);

} // namespace testsupport::walk
