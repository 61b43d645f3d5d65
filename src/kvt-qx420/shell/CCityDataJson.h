#pragma once

#include "shell/CityInfo.h"

#include <QHash>
#include <QList>
#include <QString>

struct cJSON;

// The country's provinces, cities and districts for the region choices of the
// common settings page, read from a JSON list (the program's resource unless
// another file is named). The list is parsed once per object, on the first
// query; later queries find names through two indexes.
class CCityDataJson
{
public:
    CCityDataJson();
    explicit CCityDataJson(const QString& strPath);
    ~CCityDataJson();
    CCityDataJson(const CCityDataJson&) = delete;
    CCityDataJson& operator=(const CCityDataJson&) = delete;

    // Parses the list anew; false, logged, when it cannot be read or parsed.
    bool LoadCityJson();
    void Clear();

    // Each fills `list` with the entries that have a name, a level and a
    // centre of two numbers; the others are left out. False with an empty
    // list when the province or city is unknown.
    bool GetProvinces(QList<CityInfo>& list);
    // A municipality's cities are its districts.
    bool GetCities(const QString& strProvince, QList<CityInfo>& list);
    bool GetDistricts(const QString& strProvince, const QString& strCity, QList<CityInfo>& list);

    // The province's entry, known once GetProvinces has run; none otherwise.
    const cJSON* FindProvince(const QString& strProvince) const;

    // A member as text: a number as its whole decimal, anything else as its
    // string (empty without one). False when there is no entry or member.
    static bool GetJsonText(const cJSON* pItem, const char* szKey, QString& strText);
    // Name, level and centre of an entry; false when one of them is missing
    // or the centre is not two numbers.
    static bool ParseCityItem(const cJSON* pItem, CityInfo& info);

private:
    const cJSON* FindCity(const QString& strProvince, const QString& strCity);

    QString m_strPath;
    cJSON* m_pDocument = nullptr;
    const cJSON* m_pProvinces = nullptr;
    int m_nProvinceCount = 0;
    QString m_strCurrentProvince;
    const cJSON* m_pCities = nullptr;
    QHash<QString, int> m_provinceIndex;
    QHash<QString, int> m_cityIndex;
};
