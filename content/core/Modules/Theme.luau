-- The colours and measures that all of the client's own GUI shares.

return table.freeze({
    night = Color3.fromRGB(13, 17, 26),
    card = Color3.fromRGB(26, 32, 45),
    raised = Color3.fromRGB(45, 54, 72),
    text = Color3.fromRGB(242, 245, 250),
    muted = Color3.fromRGB(170, 181, 199),
    accent = Color3.fromRGB(72, 214, 186),
    danger = Color3.fromRGB(255, 128, 124),

    -- The transparency of what floats over the game.
    glass = 0.3,

    textSize = 18,
    titleSize = 28,
    margin = 8,
    topbarHeight = 40,
    topbarButtonWidth = 44,
    -- The side of the square that the thumbstick and the jump button each take in a lower corner, with a margin.
    touchControls = 172,

    -- The DisplayOrder of each screen. The top bar, the chat and the player list lie below them all.
    order = table.freeze({ loading = 1000, notice = 1001, menu = 1002, toast = 1003 }),
})
