/*
 * Reads a province, city and district list from JSON with cJSON and answers queries by name. The
 * parsed document lives in m_pDocument until Clear or destruction, and the province and city
 * pointers point into it, so they are dropped with it. GetProvinces must run first: it loads the
 * document when needed and fills the province index, which maps names to array positions for
 * FindProvince, GetCities and GetDistricts. GetCities records its province and fills the city
 * index, which FindCity uses for later lookups in that province; for any other province, FindCity
 * walks the cities by name.
 */
#include "shell/CCityDataJson.h"

#include <QDebug>
#include <QFile>

#include <cjson/cJSON.h>
#include <cstdio>

namespace {
const char* const kChildren = "children";

// Entries of `array` that parse, in order; `index` (when given) learns the
// position of each by its name.
QList<CityInfo> ParseEntries(const cJSON* array, QHash<QString, int>* index)
{
    QList<CityInfo> list;
    int position = 0;
    // The position counts every element, parsed or not, so the index stays valid for
    // cJSON_GetArrayItem: if entry 1 fails, entry 2 is still indexed as 2.
    for (const cJSON* item = array ? array->child : nullptr; item; item = item->next, ++position) {
        CityInfo info;
        if (!CCityDataJson::ParseCityItem(item, info))
            continue;
        list.append(info);
        // A repeated name keeps the position of its last entry, because QHash::insert replaces the
        // earlier one.
        if (index)
            index->insert(info.strName, position);
    }
    return list;
}
} // namespace

CCityDataJson::CCityDataJson()
    : CCityDataJson(QStringLiteral(":/json/ControllerFolders/Manage/SystemManage/Json/cityCode.json"))
{
}

CCityDataJson::CCityDataJson(const QString& strPath)
    : m_strPath(strPath)
{
    // The list is compiled into the report program's static library, which
    // registers its resources only when asked.
    static const bool bRegistered = [] {
        // The lambda held in a static runs once per process, so later objects do not register the
        // resource again.
        Q_INIT_RESOURCE(citycode);
        return true;
    }();
    Q_UNUSED(bRegistered);
}

CCityDataJson::~CCityDataJson()
{
    Clear();
}

bool CCityDataJson::LoadCityJson()
{
    // Frees any earlier document first, along with the pointers and indexes that point into it.
    Clear();
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Load CityJson failded!!!";
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.isEmpty()) {
        qDebug() << "The CityJson file is Empty!!!";
        return false;
    }
    m_pDocument = cJSON_ParseWithLength(text.constData(), size_t(text.size()));
    if (!m_pDocument) {
        qDebug() << "cJSON_Parse json string failed!!!";
        return false;
    }
    return true;
}

void CCityDataJson::Clear()
{
    // cJSON_Delete does nothing on null, so Clear can run twice, for example from LoadCityJson and
    // then from the destructor.
    cJSON_Delete(m_pDocument);
    m_pDocument = nullptr;
    m_pProvinces = nullptr;
    m_pCities = nullptr;
    m_nProvinceCount = 0;
    m_strCurrentProvince.clear();
    m_provinceIndex.clear();
    m_cityIndex.clear();
}

bool CCityDataJson::GetProvinces(QList<CityInfo>& list)
{
    list.clear();
    // Loads only when no document is held; a failed load returns false with the list empty.
    if (!m_pDocument && !LoadCityJson())
        return false;
    m_pProvinces = cJSON_GetObjectItemCaseSensitive(m_pDocument, kChildren);
    if (!m_pProvinces)
        return false;
    // Counts every entry, including those that ParseEntries then leaves out.
    m_nProvinceCount = cJSON_GetArraySize(m_pProvinces);
    m_provinceIndex.clear();
    list = ParseEntries(m_pProvinces, &m_provinceIndex);
    // Also false when the array exists but no entry in it parses.
    return !list.isEmpty();
}

bool CCityDataJson::GetCities(const QString& strProvince, QList<CityInfo>& list)
{
    list.clear();
    // The old city index is dropped and the province recorded before the lookup, so an unknown
    // province leaves no stale cities for FindCity.
    m_cityIndex.clear();
    m_pCities = nullptr;
    m_strCurrentProvince = strProvince;
    const cJSON* pProvince = FindProvince(strProvince);
    if (!pProvince)
        return false;
    m_pCities = cJSON_GetObjectItemCaseSensitive(pProvince, kChildren);
    if (!m_pCities)
        return false;
    list = ParseEntries(m_pCities, &m_cityIndex);
    // Unlike the other two queries, this returns true even when no city entry parses.
    return true;
}

bool CCityDataJson::GetDistricts(const QString& strProvince, const QString& strCity, QList<CityInfo>& list)
{
    list.clear();
    if (strProvince.isEmpty() || strCity.isEmpty())
        return false;
    const cJSON* pCity = FindCity(strProvince, strCity);
    if (!pCity)
        return false;
    list = ParseEntries(cJSON_GetObjectItemCaseSensitive(pCity, kChildren), nullptr);
    return !list.isEmpty();
}

const cJSON* CCityDataJson::FindCity(const QString& strProvince, const QString& strCity)
{
    // The cities read last answer through their index.
    if (strProvince == m_strCurrentProvince && m_pCities && !m_cityIndex.isEmpty()) {
        // On this path, a city missing from the index gives null without walking the array.
        const int position = m_cityIndex.value(strCity, -1);
        return position < 0 ? nullptr : cJSON_GetArrayItem(m_pCities, position);
    }
    const cJSON* pProvince = FindProvince(strProvince);
    const cJSON* pCities = pProvince ? cJSON_GetObjectItemCaseSensitive(pProvince, kChildren) : nullptr;
    // This path compares only the name member, so entries that ParseCityItem would reject can
    // still match.
    for (const cJSON* item = pCities ? pCities->child : nullptr; item; item = item->next) {
        QString strName;
        if (GetJsonText(item, "name", strName) && strName == strCity)
            return item;
    }
    return nullptr;
}

const cJSON* CCityDataJson::FindProvince(const QString& strProvince) const
{
    // Before GetProvinces has run, the index is empty, so every name gives -1.
    const int position = m_provinceIndex.value(strProvince, -1);
    if (!m_pProvinces || position < 0)
        return nullptr;
    return cJSON_GetArrayItem(m_pProvinces, position);
}

bool CCityDataJson::GetJsonText(const cJSON* pItem, const char* szKey, QString& strText)
{
    if (!pItem) {
        const char* szError = cJSON_GetErrorPtr();
        std::printf("Error before: [%s]\n", szError ? szError : "");
        return false;
    }
    const cJSON* pMember = cJSON_GetObjectItemCaseSensitive(pItem, szKey);
    if (!pMember)
        return false;
    // valueint holds only the whole part, so 12.7 becomes "12".
    if (cJSON_IsNumber(pMember))
        strText = QString::number(pMember->valueint);
    else
        strText = QString::fromUtf8(cJSON_GetStringValue(pMember));
    return true;
}

bool CCityDataJson::ParseCityItem(const cJSON* pItem, CityInfo& info)
{
    if (!pItem || !GetJsonText(pItem, "name", info.strName))
        return false;
    QString strLevel;
    if (!GetJsonText(pItem, "level", strLevel))
        return false;
    // An unknown level leaves nLevel as it was, and the entry is still accepted.
    if (strLevel == QLatin1String("district"))
        info.nLevel = CityInfo::District;
    else if (strLevel == QLatin1String("city"))
        info.nLevel = CityInfo::City;
    else if (strLevel == QLatin1String("province"))
        info.nLevel = CityInfo::Province;
    const cJSON* pCenter = cJSON_GetObjectItemCaseSensitive(pItem, "center");
    if (!cJSON_IsArray(pCenter) || cJSON_GetArraySize(pCenter) != 2)
        return false;
    // Item 0 of the centre is the longitude and item 1 the latitude.
    info.dLongitude = cJSON_GetNumberValue(cJSON_GetArrayItem(pCenter, 0));
    info.dLatitude = cJSON_GetNumberValue(cJSON_GetArrayItem(pCenter, 1));
    return true;
}
