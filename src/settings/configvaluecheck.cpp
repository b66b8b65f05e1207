/*
 * Checks a parsed configuration map against fixed tables of keys and the kind of value each must
 * hold, and collects every value whose type does not fit. check() goes through the top-level keys
 * in the file's order and hands "app" and "scan_settings" to one table each, and "srv" to
 * Walker::server, which goes down through ports, their devices, each device's "measure_info" and
 * its tags. Walker gathers each mismatch in its found list together with a slash-separated path.
 * fits() decides what fits each kind, and kindText, describe and logText turn a record into text:
 * translated for the user, English for the log.
 */
#include "settings/configvaluecheck.h"

#include "core/tag.h"

#include <QDebug>

#include <algorithm>
#include <initializer_list>

namespace {

using Kind = ConfigValueCheck::Kind;
using WrongValue = ConfigValueCheck::WrongValue;

// One key that is looked at and the kind of value it must hold.
struct Field {
    const char *key;
    Kind kind;
};
using Fields = std::initializer_list<Field>;

// The keys the readers take and the types they can use; keys not listed
// here are not looked at.
const Fields kFile = {{"app", Kind::Object}, {"scan_settings", Kind::Object}, {"srv", Kind::Object}};

// "rt_tag_view_mode" is listed as Text, so any scalar passes there.
const Fields kApp = {
    {"log_file_enabled", Kind::Boolean}, {"log_flags", Kind::TextList}, {"insert_comments", Kind::Boolean},
    {"apply_css", Kind::Boolean}, {"font", Kind::Text}, {"update_stat_by_timer", Kind::Boolean},
    {"update_stat_timer", Kind::Text}, {"geometry", Kind::Text}, {"splitter", Kind::Text},
    {"current_item", Kind::Text}, {"language", Kind::Text}, {"config_comment", Kind::Text},
    {"rt_tag_view_mode", Kind::Text}, {"log_view_lines_limit", Kind::Integer}};

const Fields kScanSettings = {
    {"ports", Kind::TextList}, {"speeds", Kind::TextList}, {"protocols", Kind::TextList},
    {"use_17_func", Kind::Boolean}, {"use_3_func", Kind::Boolean}, {"func_3_addr", Kind::Integer},
    {"address_from", Kind::Integer}, {"address_to", Kind::Integer}};

// At this level only "ports" is checked; what each port holds is checked against kPort by
// Walker::server.
const Fields kServer = {{"ports", Kind::ObjectList}};

// "parity" is a Number, so the string "2" fails here, while "baudrate": "9600" passes because
// Integer also accepts numeric strings.
const Fields kPort = {
    {"name", Kind::Text}, {"enabled", Kind::Boolean}, {"priority", Kind::Integer},
    {"polling_period", Kind::Integer}, {"port_type", Kind::Text}, {"ip_address", Kind::Text},
    {"serial_name", Kind::Text}, {"baudrate", Kind::Integer}, {"parity", Kind::Number},
    {"databits", Kind::Integer}, {"stopbits", Kind::Integer}, {"clear_queue_if_timeout", Kind::Boolean},
    {"devices", Kind::ObjectList}};

// Walker::device goes further into "measure_info" and "tags".
const Fields kDevice = {
    {"name", Kind::Text}, {"enabled", Kind::Boolean}, {"priority", Kind::Integer},
    {"polling_period", Kind::Integer}, {"address", Kind::Integer}, {"template", Kind::Text},
    {"modbus_id", Kind::Text}, {"protocol", Kind::Text}, {"comment", Kind::Text}, {"producer", Kind::Text},
    {"variant", Kind::Text}, {"request_timeout", Kind::Integer}, {"response_timeout", Kind::Integer},
    {"byte_timeout", Kind::Integer}, {"close_port_if_error", Kind::Boolean}, {"measure_info", Kind::Object},
    {"tags", Kind::ObjectList}};

const Fields kMeasureInfo = {
    {"max_rows", Kind::Integer}, {"scroll_to_last", Kind::Boolean}, {"auto_save_file", Kind::Boolean},
    {"default_filename", Kind::Boolean}, {"write_line_count", Kind::Integer}, {"archive_file_name", Kind::Text},
    {"archive_path_name", Kind::Text}, {"plot_tags_list", Kind::TextList}};

// "value" holds whatever the tag's type needs and is not checked.
const Fields kTag = {
    {"enabled", Kind::Boolean}, {"name", Kind::Text}, {"address", Kind::Text}, {"priority", Kind::Integer},
    {"polling_period", Kind::Integer}, {"server_type", Kind::Text}, {"device_type", Kind::DeviceType},
    {"byteorder", Kind::Text}, {"byteorder_enabled", Kind::Boolean}, {"access", Kind::Text},
    {"comment", Kind::Text}, {"read_func", Kind::Integer}, {"write_func", Kind::Integer},
    {"request_delay", Kind::Integer}, {"response_timeout", Kind::Integer}, {"byte_timeout", Kind::Integer},
    {"use_bit_extraction", Kind::Boolean}, {"extract_bit_from", Kind::Integer}, {"extract_bit_to", Kind::Integer},
    {"config_group", Kind::TextList}, {"limits", Kind::List}, {"values", Kind::Object}, {"modified", Kind::Boolean}};

// This table is indexed by int(Kind), so its nine entries must keep the order of the enum. The
// texts stay English here: kindText translates them and logText uses them as they are.
const char *const kKindTexts[] = {
    QT_TRANSLATE_NOOP("ConfigValueCheck", "a text"),     QT_TRANSLATE_NOOP("ConfigValueCheck", "a whole number"),
    QT_TRANSLATE_NOOP("ConfigValueCheck", "a number"),   QT_TRANSLATE_NOOP("ConfigValueCheck", "true or false"),
    QT_TRANSLATE_NOOP("ConfigValueCheck", "a list of texts"), QT_TRANSLATE_NOOP("ConfigValueCheck", "a list"),
    QT_TRANSLATE_NOOP("ConfigValueCheck", "an object"),  QT_TRANSLATE_NOOP("ConfigValueCheck", "a list of objects"),
    QT_TRANSLATE_NOOP("ConfigValueCheck", "bit, int16, uint16, int32, uint32, float32 or float64")};

bool isList(const QVariant &v)
{
    // A QStringList counts as a list as well.
    return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList;
}

bool isObject(const QVariant &v)
{
    return v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantHash;
}

bool isNumber(const QVariant &v)
{
    // Only numeric types count; a numeric string or a bool is not a number here.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isScalar(const QVariant &v)
{
    // Bools, numbers and strings all count as scalars.
    return !isList(v) && !isObject(v);
}

bool fits(const QVariant &v, Kind kind)
{
    // An absent key (an invalid QVariant) or a null fits every kind, so neither is reported.
    if (!v.isValid() || v.isNull())
        return true;
    switch (kind) {
    case Kind::Text:
        return isScalar(v);
    // Any numeric type passes, even a Double. A string passes only if it converts to an int, so
    // "9600" passes and "fast" fails.
    case Kind::Integer: {
        if (isNumber(v))
            return true;
        bool ok = false;
        if (v.typeId() == QMetaType::QString)
            v.toInt(&ok);
        return ok;
    }
    case Kind::Number:
        return isNumber(v);
    // A bool or any number passes. A string passes only as true, false, 1 or 0 after trimming and
    // lowercasing, so " TRUE " passes and "yes" fails.
    case Kind::Boolean: {
        if (v.typeId() == QMetaType::Bool || isNumber(v))
            return true;
        if (v.typeId() != QMetaType::QString)
            return false;
        const QString text = v.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1")
            || text == QLatin1String("0");
    }
    case Kind::TextList: {
        // A lone text reads as a list of that one text.
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QStringList)
            return true;
        if (!isList(v))
            return false;
        const QVariantList items = v.toList();
        return std::all_of(items.cbegin(), items.cend(), isScalar);
    }
    // Only the outer type is checked here; Walker::objects checks the items of an ObjectList.
    case Kind::List:
    case Kind::ObjectList:
        return isList(v);
    case Kind::Object:
        return isObject(v);
    case Kind::DeviceType:
        // The value must be a string and must also be accepted by isDeviceTypeName.
        return v.typeId() == QMetaType::QString && isDeviceTypeName(v.toString());
    }
    // Reached only for a value outside the enum's listed kinds.
    return true;
}

QString join(const QString &path, const QString &key)
{
    // An empty path gives the bare key, so top-level paths have no leading slash: join("", "srv")
    // gives "srv", and join("srv", "ports") gives "srv/ports".
    return path.isEmpty() ? key : path + QLatin1Char('/') + key;
}

class Walker
{
public:
    QList<WrongValue> found;

    // Records each listed field of map whose value has the wrong type.
    void fields(const QVariantMap &map, const Fields &fields, const QString &path)
    {
        // The loop walks the map, not the table. A key missing from the map is never reported, and
        // a key missing from the table is never checked. The break stops at the first table entry
        // that matches.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            for (const Field &field : fields) {
                if (it.key() == QLatin1String(field.key) && !fits(it.value(), field.kind)) {
                    found.append({join(path, it.key()), field.kind, it.value()});
                    break;
                }
            }
        }
    }

    // The objects of a list of objects; an item that is no object is wrong.
    QList<QPair<QString, QVariantMap>> objects(const QVariantMap &map, const char *key, const QString &path)
    {
        QList<QPair<QString, QVariantMap>> result;
        const QVariant list = map.value(QLatin1String(key));
        // A missing value or one that is not a list gives no items. A wrong type for the list
        // itself is reported by the earlier fields() call on the parent.
        if (!isList(list))
            return result;
        const QString listPath = join(path, QLatin1String(key));
        const QVariantList items = list.toList();
        for (int i = 0; i < items.size(); ++i) {
            const QVariant &item = items.at(i);
            const QString name = isObject(item) ? item.toMap().value(QStringLiteral("name")).toString() : QString();
            // An item is named by its "name" or else by its 1-based position, so the third unnamed
            // device becomes "srv/ports/COM1/devices/#3".
            const QString itemPath = join(listPath, name.isEmpty() ? QStringLiteral("#%1").arg(i + 1) : name);
            // An item that is not an object is reported as "Object expected", but a null item is
            // skipped without a report.
            if (isObject(item))
                result.append({itemPath, item.toMap()});
            else if (item.isValid() && !item.isNull())
                found.append({itemPath, Kind::Object, item});
        }
        return result;
    }

    void server(const QVariantMap &srv, const QString &path)
    {
        fields(srv, kServer, path);
        // Each port is checked under its own path, and its devices are checked under the port's
        // path.
        for (const auto &port : objects(srv, "ports", path)) {
            fields(port.second, kPort, port.first);
            for (const auto &device : objects(port.second, "devices", port.first))
                this->device(device.second, device.first);
        }
    }

    void device(const QVariantMap &device, const QString &path)
    {
        fields(device, kDevice, path);
        const QVariant info = device.value(QStringLiteral("measure_info"));
        // The walker goes down into measure_info only when it is an object; any other type has
        // already been reported by fields().
        if (isObject(info))
            fields(info.toMap(), kMeasureInfo, join(path, QStringLiteral("measure_info")));
        for (const auto &tag : objects(device, "tags", path))
            fields(tag.second, kTag, tag.first);
    }
};

} // namespace

QList<WrongValue> ConfigValueCheck::check(const QVariantMap &file)
{
    Walker walker;
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        // Each key is wrapped in a one-entry map so fields() can check it against kFile and report
        // it with the key alone as its path.
        const QVariantMap top{{it.key(), it.value()}};
        const qsizetype before = walker.found.size();
        walker.fields(top, kFile, QString());
        // The walker goes down only when the value fitted and is an object. A null "app" fits, but
        // it is no object, so it is skipped.
        if (walker.found.size() != before || !isObject(it.value()))
            continue;
        if (it.key() == QLatin1String("app"))
            walker.fields(it.value().toMap(), kApp, it.key());
        else if (it.key() == QLatin1String("scan_settings"))
            walker.fields(it.value().toMap(), kScanSettings, it.key());
        else if (it.key() == QLatin1String("srv"))
            walker.server(it.value().toMap(), it.key());
    }
    return walker.found;
}

QString ConfigValueCheck::kindText(Kind kind)
{
    // tr() runs in the ConfigValueCheck context, which matches the context of the
    // QT_TRANSLATE_NOOP marks.
    return tr(kKindTexts[int(kind)]);
}

QString ConfigValueCheck::describe(const WrongValue &wrong)
{
    return tr("%1: %2 expected").arg(wrong.path, kindText(wrong.expected));
}

QString ConfigValueCheck::logText(const WrongValue &wrong)
{
    QString value;
    // QDebug writes the value's debug form into the string, and noquote() leaves strings without
    // surrounding quotes.
    QDebug(&value).noquote() << wrong.value;
    return QStringLiteral("%1: %2 expected, found %3")
        .arg(wrong.path, QLatin1String(kKindTexts[int(wrong.expected)]), value);
}
