#pragma once

#include <QString>

class CPackageData;

// One entry of a package: a template, where it lives, how many prints and
// whether the logo is printed. Every setter marks the owning package modified.
class CPackageItem
{
public:
    enum Location { PreInstalled = 1, Custom = 2 };
    // The quantities the user interface offers are 1 to this.
    static constexpr int kMaxOfferedQuantity = 9;

    CPackageItem() = default;
    CPackageItem(const CPackageItem &other);
    CPackageItem &operator=(const CPackageItem &other);
    virtual ~CPackageItem() = default;

    // The owner is not copied: a copy belongs to nobody until added.
    void SetOwner(CPackageData *owner) { m_owner = owner; }
    void SetTemplateName(const QString &name);
    QString GetTemplateName() const { return m_templateName; }
    void SetLocation(int location);
    int GetLocation() const { return m_location; }
    void SetQuantity(int quantity);
    int GetQuantity() const { return m_quantity; }
    void SetLogo(int logo);
    int GetLogo() const { return m_logo; }

    // The pre-installed "Full bleed" template is shown as "Full bleed print".
    virtual QString ToDisplayName() const;
    virtual QString FromDisplayName(const QString &text) const;
    static QString ToDisplayName(const QString &name, int location);
    static QString FromDisplayName(const QString &text, int location);

protected:
    virtual void NotifyOwner();

private:
    QString m_templateName;
    int m_location = PreInstalled;
    int m_quantity = 1;
    int m_logo = 1; // 0: no logo; any other value: logo
    CPackageData *m_owner = nullptr;
};
