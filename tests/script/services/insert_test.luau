local kTwoRoots = [[<ziduvo version="4">
<Item class="Model" referent="a">
    <Properties><string name="Name">A</string><Ref name="PrimaryPart">p</Ref></Properties>
    <Item class="Part" referent="p"><Properties><string name="Name">Inner</string></Properties></Item>
</Item>
<Item class="Folder" referent="b"><Properties><string name="Name">B</string></Properties></Item>
</ziduvo>]]

local insert = Instance.new("InsertService")

local function expect_two_roots(roots, parent)
    expect_eq({ #roots, roots[1].Name, roots[2].Name, roots[2].Parent }, { 2, "A", "B", parent })
    expect_eq(roots[1].PrimaryPart, assert(roots[1].Inner))
end

place_test("an asset is a new model, from the second address when the first has nothing", function()
    harness.asset("//assets.", "")
    harness.asset("//assetdelivery.", kTwoRoots)
    for _, name in { "LoadAsset", "loadAsset", "LoadAssetVersion" } do
        local model = insert[name](insert, 7)
        expect_eq({ model.ClassName, model.Name, model.Parent }, { "Model", "Model" })
        expect_two_roots(model:GetChildren(), model)
    end
end)

test("every failure to load an asset is a text", function()
    expect_eq(insert:LoadAsset(), "Unable to cast to Array: asset 0 is not available")
    expect_eq(insert:LoadAsset(-5), "Unable to cast to Array: asset -5 is not available")
    expect_eq(harness.requests(), {})
    harness.asset("id=1", "")
    harness.asset("id=2", "no model")
    local function second_url()
        return table.remove(harness.requests()).url
    end
    expect_eq(insert:LoadAsset(1), `Unable to cast to Array: asset 1 is not available ({second_url()} came back empty)`)
    expect_eq(insert:LoadAsset(2), "not a ziduvo place or model")
    expect_eq(insert:LoadAsset(3), `Unable to cast to Array: asset 3 is not available (no asset behind {second_url()})`)
    expect_eq(#harness.requests(), 5)
end)

test("objects come without a parent, and their failures are raised", function()
    harness.asset("good", kTwoRoots)
    harness.asset("empty", "")
    expect_two_roots(game:GetObjects("https://x/good"), nil)
    expect_error("runtime error: not a ziduvo place or model", game.GetObjects, game, "https://x/empty")
    expect_error("runtime error: 7 is not https", game.GetObjects, game, 7)
end)
