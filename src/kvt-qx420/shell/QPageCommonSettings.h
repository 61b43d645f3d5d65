#pragma once

#include "shell/CityInfo.h"

#include <QList>
#include <QWidget>

#include <memory>

class CCityDataJson;
class QComboBox;
class QStringListModel;

namespace Ui {
class QPageCommonSettings;
}

// The common tab of the system settings dialog: the inspection unit, the
// map centre chosen by province, city and district, the evaluation standard
// and the report template. The fields are the page's copy of the store's
// texts, handed back by SaveSettings.
class QPageCommonSettings : public QWidget
{
    Q_OBJECT

public:
    explicit QPageCommonSettings(QWidget* parent = nullptr);
    // With the regional division list read from another file.
    QPageCommonSettings(const QString& strCityListPath, QWidget* parent);
    ~QPageCommonSettings() override;

    // Store to fields.
    void LoadSettings();
    // Fields to store.
    void SaveSettings() const;
    // Shows the map centre as "longitude,latitude", six decimals each.
    void SetCoordinateText(double longitude, double latitude);

private slots:
    void on_cmbBoxProvince_currentTextChanged(const QString& province);
    void on_cmbBoxCity_currentIndexChanged(int index);
    void on_cmbBoxDistrict_currentIndexChanged(int index);

private:
    void SetUpPlaces();
    // Puts the names into the combo box and makes `wanted` current, or the
    // first name when it is not among them; the change always runs the combo
    // box's step, also when the first name was current before.
    static void FillComboBox(QComboBox* box, QStringListModel* model, const QList<CityInfo>& entries,
                             const QString& wanted);
    static void EmptyComboBox(QComboBox* box, QStringListModel* model);
    void ShowCentre(const QList<CityInfo>& entries, int index);

    Ui::QPageCommonSettings* ui;
    std::unique_ptr<CCityDataJson> m_pCityData;
    QStringListModel* m_pProvinceModel;
    QStringListModel* m_pCityModel;
    QStringListModel* m_pDistrictModel;
    QList<CityInfo> m_provinces;
    QList<CityInfo> m_cities;
    QList<CityInfo> m_districts;
    // The stored province, city and district are chosen while the page opens;
    // later choices of a province take its first city and district.
    bool m_bOpening = true;
};
