-- What the app expects to find in storage when it starts.

local storage = game:GetService("MemStorageService")
local player = game.Players.LocalPlayer
local userId = if player then player.UserId else -1

storage:SetItem(
    "DUZO:" .. userId .. ":app-policy",
    [[{"FriendFinder":true,"GameDetailsMorePage":true,"GameDetailsSubtitle":true,"GameInfoList":true,]]
        .. [["GameInfoListDeveloper":true,"GamePlaysAndRatings":true,"GamesDropDownList":true,]]
        .. [["Notifications":true,"RecommendedGames":true,"SearchBar":true,"SiteMessageBanner":true,]]
        .. [["SocialLinks":true,"UseBottomBar":true}]]
)
storage:SetItem("ThemeUpdate", "light")
