#include "jira/CredentialsStore.h"

#include "support/FakeKeychain.h"
#include "support/TaskResult.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Stored = CredentialsStore::Stored;

const auto Site = u"https://exemple.atlassian.net"_s;
const auto Email = u"noam@exemple.fr"_s;

class CredentialsStoreTest : public testing::Test
{
protected:
    static JiraCredentials credentials(const QString &site = Site, const QString &email = Email)
    {
        return {QUrl(site), email, u"jeton"_s};
    }
    Stored load()
    {
        const TaskResult<Stored> result(store.load());
        return result.value();
    }
    void save(const JiraCredentials &credentials)
    {
        const TaskResult<void> result(store.save(credentials));
        result.value();
    }

    QTemporaryDir folder;
    QString file = folder.filePath(u"Velmora.ini"_s);
    Preferences preferences{file};
    FakeKeychain keychain;
    CredentialsStore store{preferences, keychain};
};

TEST_F(CredentialsStoreTest, whatIsSavedIsLoaded)
{
    save(credentials());

    EXPECT_EQ(load(), Stored(credentials()));
    EXPECT_EQ(store.site(), Site);
    EXPECT_EQ(store.email(), Email);
}

TEST_F(CredentialsStoreTest, aSiteWithAUserNameIsNoSession)
{
    preferences.setText(u"jira.site"_s, u"https://noam:secret@exemple.fr"_s);
    keychain.items[u"https://noam:secret@exemple.fr"_s] = u"jeton"_s;
    keychain.items[u"https://noam@exemple.fr"_s] = u"jeton"_s;

    EXPECT_EQ(load(), Stored(CredentialsStore::None()));
    EXPECT_EQ(store.site(), u"https://noam@exemple.fr"_s);
}

TEST_F(CredentialsStoreTest, theTokenIsInNoPreference)
{
    const QString path = folder.filePath(u"Stored.ini"_s);
    {
        // Everything is stored when the preferences are gone.
        Preferences closed(path);
        CredentialsStore closing(closed, keychain);
        const TaskResult<void> saved(closing.save(credentials()));
        saved.value();
    }
    QFile stored(path);
    ASSERT_TRUE(stored.open(QFile::ReadOnly));

    EXPECT_FALSE(stored.readAll().contains("jeton"));
}

TEST_F(CredentialsStoreTest, withoutAStoredSiteThereIsNothingAndNobodyIsAsked)
{
    EXPECT_EQ(load(), Stored(CredentialsStore::None()));
    EXPECT_EQ(keychain.asked(), 0);
}

TEST_F(CredentialsStoreTest, aStoredSiteThatIsNoAddressIsNothing)
{
    for (const auto &text : {u""_s, u"exemple.atlassian.net"_s, u"https://["_s}) {
        preferences.setText(u"jira.site"_s, text);

        EXPECT_EQ(load(), Stored(CredentialsStore::None())) << text.toStdString();
    }
    EXPECT_EQ(keychain.asked(), 0);
}

TEST_F(CredentialsStoreTest, aSiteWithoutATokenIsNothing)
{
    save(credentials());
    keychain.items.clear();

    EXPECT_EQ(load(), Stored(CredentialsStore::None()));
}

TEST_F(CredentialsStoreTest, aMissingEmailIsAnEmptyOne)
{
    preferences.setText(u"jira.site"_s, Site);
    keychain.items[Site] = u"jeton"_s;

    EXPECT_EQ(load(), Stored(credentials(Site, QString())));
}

TEST_F(CredentialsStoreTest, anEmptyEmailIsStoredAndTheRestoredCredentialsGiveABearerHeader)
{
    save(credentials(Site, QString()));

    EXPECT_EQ(preferences.text(u"jira.email"_s), QString(u""_s));
    const Stored stored = load();
    ASSERT_TRUE(std::holds_alternative<JiraCredentials>(stored));
    EXPECT_EQ(std::get<JiraCredentials>(stored).authorizationHeader(), "Bearer jeton");
}

TEST_F(CredentialsStoreTest, twoSitesUseTwoItemsAndOnlyTheLastOnesTokenIsRemoved)
{
    const auto other = u"http://jira.exemple.fr:8080"_s;
    save(credentials());
    save(credentials(other));
    EXPECT_TRUE(keychain.items.contains(Site) && keychain.items.contains(other));

    const TaskResult<void> removed(store.removeToken());

    EXPECT_TRUE(keychain.items.contains(Site));
    EXPECT_FALSE(keychain.items.contains(other));
    EXPECT_EQ(store.site(), other) << "the form offers it again";
}

TEST_F(CredentialsStoreTest, removingWithoutAStoredSiteAsksNobody)
{
    const TaskResult<void> removed(store.removeToken());

    EXPECT_TRUE(removed.isDone());
    EXPECT_EQ(keychain.asked(), 0);
}

TEST_F(CredentialsStoreTest, aRefusedSaveWritesNoPreference)
{
    keychain.saves.failWith(Keychain::Failure(-1, u"Verrouillé."_s));

    EXPECT_THROW(save(credentials()), Keychain::Failure);
    EXPECT_FALSE(preferences.text(u"jira.site"_s));
    EXPECT_FALSE(preferences.text(u"jira.email"_s));
}

TEST_F(CredentialsStoreTest, aRefusedReadSaysWhyAndWhatToDo)
{
    preferences.setText(u"jira.site"_s, Site);
    keychain.reads.answerWith(Keychain::Failed{-1, u"le trousseau est verrouillé"_s});

    EXPECT_EQ(load(), Stored(CredentialsStore::Blocked{
                          u"Le système n'a pas donné accès au token enregistré (le trousseau est "
                          u"verrouillé). Clique sur « Réessayer » puis déverrouille ton trousseau, "
                          u"ou ressaisis ton token."_s}));
    EXPECT_EQ(store.site(), Site);
    EXPECT_EQ(keychain.asked(), 1) << "the item is left alone";
}

TEST_F(CredentialsStoreTest, aRefusalWithoutWordsTellsItsNumber)
{
    preferences.setText(u"jira.site"_s, Site);
    keychain.reads.answerWith(Keychain::Failed{-25308, {}});

    const Stored stored = load();
    ASSERT_TRUE(std::holds_alternative<CredentialsStore::Blocked>(stored));
    EXPECT_TRUE(std::get<CredentialsStore::Blocked>(stored).text.contains(u"(code -25308). "_s));
}

} // namespace
