#pragma once

class Device;
class QString;
class Tag;

// Looks a tag up without the device's "not found" record: pages ask for
// tags that a model's older templates lack. Null without a device.
Tag *findTag(const Device *device, const QString &name);
