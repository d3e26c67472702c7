test("a translator is made once for each locale", function()
    local strings = Instance.new("LocalizationTable")
    local translator = strings:GetTranslator("en-us")
    expect_eq({ translator.ClassName, translator.Name, translator.LocaleId }, { "Translator", "Translator en-us", "en-us" })
    expect_eq({ strings:GetTranslator("en-us"), translator.Parent }, { translator, strings })
    local folder = Instance.new("Folder", strings)
    folder.Name = "Translator 5"
    expect_eq({ strings:GetTranslator(5), folder.LocaleId }, { folder })
end)

test("a key is the table's text of that name, or else itself", function()
    local strings = Instance.new("LocalizationTable")
    strings.Greeting, strings.Count = "Hello", 5
    local translator = strings:GetTranslator("")
    for key, text in { Greeting = "Hello", Count = "Count", ["never seen"] = "never seen" } do
        expect_eq(translator:FormatByKey(key, { 1 }), text)
    end
    expect_eq(strings:FormatByKey("Greeting"), "Greeting")
    expect_error("bad argument #3 to `Handle.FormatByKey`", translator.FormatByKey, translator, "Greeting", 1)
end)
