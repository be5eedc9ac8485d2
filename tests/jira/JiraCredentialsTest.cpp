#include "jira/JiraCredentials.h"

#include "model/JiraError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The normalized address of a site from the given input, or "absent".
QString normalized(const QString &text)
{
    const auto site = JiraCredentials::normalizeSite(text);
    return site ? site->toString(QUrl::FullyEncoded) : u"absent"_s;
}

TEST(JiraCredentials, BasicHeaderOfAnEmailAndAToken)
{
    const JiraCredentials credentials{QUrl(), u"léa@exemple.fr"_s, u"jeton:1"_s};
    EXPECT_EQ(credentials.authorizationHeader(),
              "Basic " + QByteArray("léa@exemple.fr:jeton:1").toBase64());
}

TEST(JiraCredentials, BearerHeaderOfATokenAlone)
{
    EXPECT_EQ(JiraCredentials({}, {}, u"jeton"_s).authorizationHeader(), "Bearer jeton");
}

TEST(JiraCredentials, AnEmailOfOneBlankIsNotEmpty)
{
    EXPECT_EQ(JiraCredentials({}, u" "_s, u"t"_s).authorizationHeader(),
              "Basic " + QByteArray(" :t").toBase64());
}

TEST(JiraCredentials, ALongHeaderHasNoLineBreak)
{
    const JiraCredentials credentials{QUrl(), u"lea@exemple.fr"_s, QString(500, u't')};
    EXPECT_FALSE(credentials.authorizationHeader().contains('\n'));
}

TEST(JiraCredentials, SiteNameIsTheHost)
{
    EXPECT_EQ(JiraCredentials({QUrl(u"https://jira.exemple.fr:8443"_s), {}, {}}).siteName(),
              u"jira.exemple.fr"_s);
}

TEST(JiraCredentials, SiteNameWithoutAHostIsTheWholeAddress)
{
    EXPECT_EQ(JiraCredentials({QUrl(u"mailto:a"_s), {}, {}}).siteName(), u"mailto:a"_s);
}

TEST(NormalizeSite, BlanksAroundAreTrimmedBeforeTheScheme)
{
    EXPECT_EQ(normalized(u" \n\t jira.exemple.fr \n"_s), u"https://jira.exemple.fr"_s);
}

TEST(NormalizeSite, AWordWithoutADotIsASiteOfJiraCloud)
{
    EXPECT_EQ(normalized(u"mon-equipe"_s), u"https://mon-equipe.atlassian.net"_s);
}

TEST(NormalizeSite, AWordBehindASchemeIsOneToo)
{
    EXPECT_EQ(normalized(u"https://mon-equipe/"_s), u"https://mon-equipe.atlassian.net"_s);
}

TEST(NormalizeSite, AHostWithADotStays)
{
    EXPECT_EQ(normalized(u"https://mon-equipe.atlassian.net"_s),
              u"https://mon-equipe.atlassian.net"_s);
}

TEST(NormalizeSite, APastedAddressIsCutToSchemeAndHost)
{
    EXPECT_EQ(normalized(u"https://mon-equipe.atlassian.net/jira/your-work?a=b&c#d"_s),
              u"https://mon-equipe.atlassian.net"_s);
}

TEST(NormalizeSite, PlainHTTPWithAnAddressAPortAndAPath)
{
    EXPECT_EQ(normalized(u"http://192.168.1.20:8080/jira"_s), u"http://192.168.1.20:8080"_s);
}

TEST(NormalizeSite, APathWithoutASchemeGoes)
{
    EXPECT_EQ(normalized(u"jira.exemple.fr:8443/browse/NOV-1"_s),
              u"https://jira.exemple.fr:8443"_s);
}

TEST(NormalizeSite, AUserPartStays)
{
    EXPECT_EQ(normalized(u"https://lea@jira.exemple.fr/x"_s), u"https://lea@jira.exemple.fr"_s);
}

TEST(NormalizeSite, APasswordIsNeverKept)
{
    EXPECT_EQ(normalized(u"https://lea:secret@jira.exemple.fr/x"_s),
              u"https://lea@jira.exemple.fr"_s);
}

TEST(NormalizeSite, AnAddressOfIPv6IsNoShortName)
{
    EXPECT_EQ(normalized(u"http://[::1]:8080/x"_s), u"http://[::1]:8080"_s);
}

JiraCredentials typed(const QString &site, const QString &email, const QString &token)
{
    return JiraCredentials::typed(site, email, token);
}

/// The message for the user if these texts are refused.
QString refusal(const QString &site, const QString &email, const QString &token)
{
    try {
        typed(site, email, token);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return {};
}

TEST(TypedCredentials, AreTrimmed)
{
    EXPECT_EQ(typed(u" exemple "_s, u" lea@exemple.fr "_s, u"jeton\n"_s),
              (JiraCredentials{QUrl(u"https://exemple.atlassian.net"_s), u"lea@exemple.fr"_s,
                               u"jeton"_s}));
}

TEST(TypedCredentials, AnEmailIsNoSite)
{
    const QString invalid = JiraError(JiraError::InvalidSite()).message();
    EXPECT_EQ(refusal(u"lea@exemple.fr"_s, u"exemple.atlassian.net"_s, u"jeton"_s), invalid);
    EXPECT_EQ(refusal(u"https://lea:secret@exemple.fr"_s, {}, u"jeton"_s), invalid);
    EXPECT_EQ(refusal({}, {}, u"jeton"_s), invalid);
}

TEST(TypedCredentials, InvisibleCharactersAreRefused)
{
    for (const QString &hidden :
         {u"\n"_s, u"\r"_s, u"\t"_s, u"\0"_s, u"\u0085"_s, u"\u200b"_s, u"\u2028"_s, u"\ufeff"_s}) {
        EXPECT_EQ(refusal(u"exemple"_s, u"lea@exemple.fr"_s, u"je"_s + hidden + u"ton"_s),
                  u"Le token contient un caractère invisible. Copie-le à nouveau."_s);
        EXPECT_EQ(refusal(u"exemple"_s, u"lea@"_s + hidden + u"exemple.fr"_s, u"jeton"_s),
                  u"L'e-mail contient un caractère invisible. Efface-le et saisis-le à nouveau."_s);
    }
}

class NoSite : public testing::TestWithParam<QString>
{
};

TEST_P(NoSite, IsAbsent)
{
    EXPECT_EQ(normalized(GetParam()), u"absent"_s);
}

INSTANTIATE_TEST_SUITE_P(NormalizeSite, NoSite,
                         testing::Values(u""_s, u" \n "_s, u"://"_s, u"https://"_s, u"https:///x"_s,
                                         u"://jira.exemple.fr"_s, u"https://a b.fr"_s,
                                         u"jira.exemple.fr:port"_s, u"https://[::1"_s,
                                         u"https://?x=y"_s));

} // namespace
