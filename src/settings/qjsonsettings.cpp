#include "settings/qjsonsettings.h"

#include "core/debugqt.h"
#include "platform/system.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

namespace {

QSettings::Format s_format = QSettings::InvalidFormat;

// QJsonValue::toVariant() turns null into a std::nullptr_t variant; the
// settings keep it as an invalid QVariant, so the whole tree is converted here.
QVariant toVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toVariant(); // qlonglong for integers, double otherwise
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue &item : array)
            list.append(toVariant(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QVariantMap map;
        // Object members come sorted, so every insert lands at the end.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            map.insert(map.cend(), it.key(), toVariant(it.value()));
        return map;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QVariant();
}

QJsonValue toJson(const QVariant &value);

template<class Map>
QJsonObject toJsonObject(const Map &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), toJson(it.value()));
    return object;
}

QJsonValue toJson(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::QVariantMap:
        return toJsonObject(value.toMap());
    case QMetaType::QVariantHash:
        return toJsonObject(value.toHash());
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QJsonArray array;
        for (const QVariant &item : list)
            array.append(toJson(item));
        return array;
    }
    default:
        return QJsonValue::fromVariant(value);
    }
}

int lineOfOffset(const QByteArray &data, int offset)
{
    const int end = qBound(0, offset, int(data.size()));
    return 1 + int(std::count(data.constBegin(), data.constBegin() + end, '\n'));
}

// QJsonDocument takes only objects and arrays at the top; a lone number,
// string or literal is valid JSON all the same.
bool isScalarDocument(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + data + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1
        && !wrapped.array().first().isArray() && !wrapped.array().first().isObject();
}

// Parses data, logging a refusal. A scalar document parses and stays null.
bool parseDocument(const QByteArray &data, QJsonDocument &document)
{
    QJsonParseError error;
    document = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError || isScalarDocument(data))
        return true;
    SLOG_ERR << "parse error at line: " << lineOfOffset(data, error.offset) << " [" << error.errorString() << "]";
    return false;
}

// Opens fileName for reading. A missing or empty file is no error and has
// no content, so no keys.
QSettings::Status openSettingsFile(const QString &fileName, QFile &file, bool &hasContent)
{
    hasContent = false;
    if (!QFileInfo::exists(fileName))
        return QSettings::NoError;
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QSettings::AccessError;
    hasContent = file.size() > 0;
    return QSettings::NoError;
}

} // namespace

QJsonSettings::QJsonSettings(const QString &fileName, QObject *parent)
    : QSettings(fileName, format(), parent)
{
}

QJsonSettings::QJsonSettings(const QString &organization, const QString &application, QObject *parent)
    : QSettings(format(), QSettings::UserScope, organization, application, parent)
{
}

QJsonSettings::~QJsonSettings() = default;

QSettings::Format QJsonSettings::format()
{
    if (s_format == QSettings::InvalidFormat)
        s_format = QSettings::registerFormat(QStringLiteral("json"), &QJsonSettings::readFunc,
                                             &QJsonSettings::writeFunc, Qt::CaseSensitive);
    return s_format;
}

bool QJsonSettings::readFunc(QIODevice &device, QSettings::SettingsMap &map)
{
    QJsonDocument document;
    if (!parseDocument(device.readAll(), document))
        return false;
    // A document whose top level is no object has no keys, and is no error.
    map = document.isObject() ? toVariant(document.object()).toMap() : QSettings::SettingsMap();
    return true;
}

bool QJsonSettings::writeFunc(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray data = QJsonDocument(toJsonObject(map)).toJson(QJsonDocument::Indented);
    // QSettings renames the file into place even when the file-size limit
    // cut it short.
    if (auto *file = qobject_cast<QFileDevice *>(&device))
        return platform::writeWhole(*file, data);
    return device.write(data) == data.size();
}

QSettings::Status QJsonSettings::readFile(const QString &fileName, QSettings::SettingsMap &map)
{
    map.clear();
    QFile file;
    bool hasContent = false;
    const QSettings::Status status = openSettingsFile(fileName, file, hasContent);
    if (status != QSettings::NoError || !hasContent)
        return status;
    return readFunc(file, map) ? QSettings::NoError : QSettings::FormatError;
}

QSettings::Status QJsonSettings::checkFile(const QString &fileName)
{
    QFile file;
    bool hasContent = false;
    const QSettings::Status status = openSettingsFile(fileName, file, hasContent);
    if (status != QSettings::NoError || !hasContent)
        return status;
    QJsonDocument document;
    return parseDocument(file.readAll(), document) ? QSettings::NoError : QSettings::FormatError;
}
